// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The window in each language: German and English answers, reasons, practice sentences,
// messages, help and Qt's own texts; the English captions inside the designed form; a pseudo
// language 40 % longer that cuts off no text in the widened window; right to left mirrored.
//
// Run plainly, each test installs German and English in turn. With EULERKREIS_SPRACHE set
// ("de" or "en"), the language is the one the desktop asks for (LANG, LANGUAGE, ...), which
// must be that one. With EULERKREIS_BILDER set, the widened windows are saved there as PNGs.
#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QtTest>
#include <memory>
#include <optional>

#include "sprache/sprache.h"
#include "tests/ui/fensterprobe.h"
#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/dateibefehle.h"
#include "zeichnung/widgets/ablaufleiste.h"
#include "zeichnung/widgets/kuerzende_zeile.h"

using eulerkreis::sprache::Sprache;
using fensterprobe::Fenster;

namespace {

const QString KoenigsbergKnoten = QStringLiteral("A\nB\nC\nD\n");
const QString KoenigsbergKanten = QStringLiteral("AB\nAB\nAC\nAC\nAD\nBD\nCD\n");
const QString DreieckeKnoten = QStringLiteral("A\nB\nC\nD\nE\nF\n");
const QString DreieckeKanten = QStringLiteral("AB\nBC\nCA\nCD\nDE\nEF\nFD\n");
const QString BeispielKreis = QStringLiteral("AE-EF-FD-DA-AC-CE-EB-BC-CB-BA-");

// What the window says in one language: the texts fixed letter for letter, and for the
// sentences the words they must hold.
struct Texte {
    QString knoten, kanten, pruefe, finde, ja, nein;
    QString grund;      // in the reason for the bridges of Königsberg
    QString uebung;     // in the first sentence of the own walk on two triangles
    QString fehlt;      // in the message about a file that is not there
    QString abschnitt;  // the help's first section
    QString hilfetitel;
    QString oeffnen, oeffnenTaste;  // the form's menu: ours and Qt's key name
    QStringList vonQt;              // Qt's entries in a list's context menu
};

const Texte& TexteVon(Sprache sprache) {
    static const Texte deutsch{
        QStringLiteral("Liste der Knoten:"),
        QStringLiteral("Liste der Kanten:"),
        QStringLiteral("Prüfe, ob es einen Eulerkreis gibt"),
        QStringLiteral("Finde Eulerkreis"),
        QStringLiteral("Ja, es gibt einen Eulerkreis!"),
        QStringLiteral("Nein, es gibt keinen Eulerkreis!"),
        QStringLiteral("Ungerader Grad: A, B, C, D."),
        QStringLiteral("Nur C und D haben einen ungeraden Grad. Starte bei einem von beiden, dann "
                       "endest du beim anderen. Wähle einen Startknoten."),
        QStringLiteral("Die Datei gibt es nicht (mehr)."),
        QStringLiteral("Die zwei Listen"),
        QStringLiteral("Hilfe – Eulerkreis"),
        QStringLiteral("Öffnen …"),
        QStringLiteral("Strg+O"),
        {QStringLiteral("Ausschneiden"), QStringLiteral("Einfügen"),
         QStringLiteral("Alles auswählen")},
    };
    static const Texte englisch{
        QStringLiteral("List of nodes:"),
        QStringLiteral("List of edges:"),
        QStringLiteral("Check whether there is an Euler circuit"),
        QStringLiteral("Find Euler circuit"),
        QStringLiteral("Yes, there is an Euler circuit!"),
        QStringLiteral("No, there is no Euler circuit!"),
        QStringLiteral("degree"),
        QStringLiteral("C and D"),
        QStringLiteral("file"),
        QStringLiteral("The two lists"),
        QStringLiteral("Help – Eulerkreis"),
        QStringLiteral("Open…"),
        QStringLiteral("Ctrl+O"),
        {QStringLiteral("Cut"), QStringLiteral("Paste"), QStringLiteral("Select All")},
    };
    return sprache == Sprache::Deutsch ? deutsch : englisch;
}

bool IstEnglisch(const Texte& t) {
    return &t == &TexteVon(Sprache::Englisch);
}

// An English sentence holds none of the German words the window's sentences are made of.
bool KlingtDeutsch(const QString& text) {
    static const QRegularExpression deutsch(QStringLiteral(
        "[äöüÄÖÜß]|\\b(und|oder|der|die|das|ein|einen|eine|ist|nicht|gibt|du|Knoten|Kante|"
        "Kanten|Grad|Datei|Wähle|Starte)\\b"));
    return deutsch.match(text).hasMatch();
}

// The language a run expects, when the desktop chooses it.
std::optional<Sprache> VomDesktop() {
    const QByteArray wunsch = qgetenv("EULERKREIS_SPRACHE");
    if (wunsch.isEmpty()) {
        return std::nullopt;
    }
    return wunsch == "de" ? Sprache::Deutsch : Sprache::Englisch;
}

QString OhneKuerzel(QString text) {
    return text.section(u'\t', 0, 0).remove(u'&');
}

// A widget is cut off when it is narrower or lower than it asks for, or when a parent
// shows only part of it.
QString Abgeschnitten(const QWidget* w) {
    const QSize braucht = w->minimumSizeHint().expandedTo(
        qobject_cast<const QAbstractButton*>(w) ? w->sizeHint() : QSize());
    if (w->width() < braucht.width() || w->height() < braucht.height()) {
        return QStringLiteral("%1 wants %2×%3, has %4×%5")
            .arg(w->objectName())
            .arg(braucht.width())
            .arg(braucht.height())
            .arg(w->width())
            .arg(w->height());
    }
    if (const auto* label = qobject_cast<const QLabel*>(w); label && !label->wordWrap()) {
        const int breit = QFontMetrics(label->font()).horizontalAdvance(label->text());
        if (!label->text().contains(u'<') && breit > label->contentsRect().width() &&
            !qobject_cast<const eulerkreis::zeichnung::KuerzendeZeile*>(w)) {
            return QStringLiteral("%1: its text is %2 wide, its room %3")
                .arg(w->objectName())
                .arg(breit)
                .arg(label->contentsRect().width());
        }
    }
    if (qobject_cast<const eulerkreis::zeichnung::KuerzendeZeile*>(w) && !w->toolTip().isEmpty()) {
        return QStringLiteral("%1 is shortened: %2").arg(w->objectName(), w->toolTip());
    }
    QRect sichtbar = w->rect();
    for (const QWidget* v = w; !v->isWindow(); v = v->parentWidget()) {
        sichtbar.translate(v->pos());
        sichtbar &= v->parentWidget()->rect();
    }
    const QRect ganz(w->mapTo(w->window(), QPoint()), w->size());
    if (sichtbar != ganz) {
        return QStringLiteral("%1 shows only part of itself").arg(w->objectName());
    }
    return {};
}

}  // namespace

class SprachenTest : public QObject {
    Q_OBJECT

private:
    std::optional<Sprache> desktop_;
    QDir bilder_;
    bool fotos_ = false;
    Fenster f_;

    void Sprachen() {
        QTest::addColumn<Sprache>("sprache");
        if (desktop_) {
            QTest::newRow(*desktop_ == Sprache::Deutsch ? "German desktop" : "English desktop")
                << *desktop_;
            return;
        }
        QTest::newRow("German") << Sprache::Deutsch;
        QTest::newRow("English") << Sprache::Englisch;
    }
    // The row's language, installed unless the desktop chose it at the start.
    const Texte& Installiere() {
        QFETCH(Sprache, sprache);
        if (!desktop_) {
            eulerkreis::sprache::Installiere(sprache);
        }
        return TexteVon(sprache);
    }
    void Foto(QWidget& w, const QString& name) {
        if (fotos_) {
            QVERIFY(w.grab().save(bilder_.filePath(name + QStringLiteral(".png"))));
        }
    }
    // F9, as a user widens the window to see the drawing.
    bool Verbreitere() {
        QTest::keyClick(f_.form.get(), Qt::Key_F9);
        f_.zeichnung = f_.form->findChild<fensterprobe::GraphZeichnung*>();
        f_.Folge();
        return f_.zeichnung && f_.zeichnung->isVisible();
    }
    QAbstractButton* Knopf(const char* name) {
        return f_.form->findChild<QAbstractButton*>(QString::fromLatin1(name));
    }
    // The entries of the context menu `w` opens, without their mnemonics and keys.
    static QStringList Kontextmenue(QWidget* empfaenger, QWidget* w) {
        const QPoint ort = w->rect().center();
        QContextMenuEvent ereignis(QContextMenuEvent::Keyboard, ort, w->mapToGlobal(ort));
        QApplication::sendEvent(empfaenger, &ereignis);
        auto* menue = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList eintraege;
        if (menue) {
            for (const QAction* a : menue->actions()) {
                eintraege << OhneKuerzel(a->text());
            }
            menue->close();
        }
        return eintraege;
    }
    // Every button and label outside the designed form that is cut off, and every two
    // controls of the bar that overlap.
    QStringList Fehler() {
        QStringList fehler;
        const QList<QWidget*> form{f_.form->M_Knoten, f_.form->M_Kanten, f_.form->Label1,
                                   f_.form->Label2,   f_.form->Button1,  f_.form->B_SucheWeg,
                                   f_.form->T_Ausgabe};
        for (QWidget* w : f_.form->findChildren<QWidget*>()) {
            if (form.contains(w) || !w->isVisibleTo(f_.form.get()) ||
                !(qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w))) {
                continue;
            }
            if (const QString warum = Abgeschnitten(w); !warum.isEmpty()) {
                fehler << warum;
            }
        }
        auto* leiste = f_.form->findChild<eulerkreis::zeichnung::Ablaufleiste*>();
        QList<QWidget*> teile;
        for (QWidget* w : leiste->findChildren<QWidget*>()) {
            if (w->isVisibleTo(leiste) && (qobject_cast<QAbstractButton*>(w) ||
                                           qobject_cast<QLabel*>(w) || qobject_cast<QSlider*>(w))) {
                teile << w;
            }
        }
        for (qsizetype i = 0; i < teile.size(); ++i) {
            for (qsizetype j = i + 1; j < teile.size(); ++j) {
                const QRect a(teile[i]->mapTo(leiste, QPoint()), teile[i]->size());
                const QRect b(teile[j]->mapTo(leiste, QPoint()), teile[j]->size());
                if (a.intersects(b)) {
                    fehler << QStringLiteral("%1 overlaps %2")
                                  .arg(teile[i]->objectName(), teile[j]->objectName());
                }
            }
        }
        return fehler;
    }

private Q_SLOTS:
    void initTestCase() {
        desktop_ = VomDesktop();
        if (desktop_) {
            // As the program starts: the language the desktop asks for.
            QCOMPARE(eulerkreis::sprache::SpracheDesDesktops(), *desktop_);
            QVERIFY(eulerkreis::sprache::Installiere(*desktop_));
        }
        if (const QByteArray ordner = qgetenv("EULERKREIS_BILDER"); !ordner.isEmpty()) {
            bilder_ = QDir(QString::fromLocal8Bit(ordner));
            fotos_ = bilder_.mkpath(QStringLiteral("."));
        }
    }
    void cleanup() {
        f_.Schliesse();
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        if (!desktop_) {
            eulerkreis::sprache::Installiere(Sprache::Deutsch);
        }
    }

    // The designed form's captions, both answers and a reason in the output's tooltip.
    void theFormAnswersInItsLanguage_data() { Sprachen(); }
    void theFormAnswersInItsLanguage() {
        const Texte& t = Installiere();
        QVERIFY(f_.Oeffne());
        QCOMPARE(f_.form->Label1->text(), t.knoten);
        QCOMPARE(f_.form->Label2->text(), t.kanten);
        QCOMPARE(f_.form->Button1->text(), t.pruefe);
        QCOMPARE(f_.form->B_SucheWeg->text(), t.finde);
        QCOMPARE(f_.form->windowTitle(), QStringLiteral("Eulerkreis"));

        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), t.ja);
        f_.Suche();
        QCOMPARE(f_.Ausgabe(), BeispielKreis);  // the chain is the same in every language

        f_.Setze(KoenigsbergKnoten, KoenigsbergKanten);
        f_.Pruefe();
        QCOMPARE(f_.Ausgabe(), t.nein);
        const QString warum = f_.Erklaerung();
        QVERIFY2(warum.contains(t.grund), qPrintable(warum));
        QVERIFY2(warum.contains(QStringLiteral("A, B, C, D")), qPrintable(warum));
        QVERIFY(!f_.form->T_Ausgabe->toolTip().isEmpty());
        if (IstEnglisch(t)) {
            QVERIFY2(!KlingtDeutsch(warum), qPrintable(warum));
        }
        f_.Suche();
        QCOMPARE(f_.Ausgabe(), t.nein);
    }

    // The first sentence of the own walk, in the text line under the drawing: with help,
    // and trying it oneself, and the first tip there.
    void practiceSpeaksItsLanguage_data() { Sprachen(); }
    void practiceSpeaksItsLanguage() {
        const Texte& t = Installiere();
        QVERIFY(f_.Oeffne());
        QVERIFY(Verbreitere());
        f_.Setze(DreieckeKnoten, DreieckeKanten);
        Knopf("MitHilfeVersuchen")->click();
        QVERIFY(f_.zeichnung->Szene().ImUebungsmodus());
        const QString satz = f_.zeichnung->Szene().Textzeile();
        QVERIFY2(satz.contains(t.uebung), qPrintable(satz));
        if (IstEnglisch(t)) {
            QVERIFY2(!KlingtDeutsch(satz), qPrintable(satz));
            QVERIFY2(satz.contains(QStringLiteral("node")), qPrintable(satz));
        }
        Knopf("UebungBeenden")->click();
        Knopf("SelbstVersuchen")->click();
        for (const char* knopf : {"", "Tipp"}) {
            if (*knopf) {
                Knopf(knopf)->click();
            }
            const QString selbst = f_.zeichnung->Szene().Textzeile();
            QVERIFY2(!selbst.contains(t.uebung), qPrintable(selbst));
            if (IstEnglisch(t)) {
                QVERIFY2(!KlingtDeutsch(selbst), qPrintable(selbst));
            }
        }
    }

    // A message box: a file to open that is not there.
    void aMessageSpeaksItsLanguage_data() { Sprachen(); }
    void aMessageSpeaksItsLanguage() {
        const Texte& t = Installiere();
        QVERIFY(f_.Oeffne());
        QTemporaryDir ordner;
        QString gezeigt;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                gezeigt = box->text();
                box->accept();
            }
        });
        const auto fehler =
            f_.form->Dateibefehle->Oeffne(ordner.filePath(QStringLiteral("fehlt.euler")));
        QVERIFY(fehler);
        QCOMPARE(gezeigt, *fehler);
        QVERIFY2(gezeigt.contains(t.fehlt), qPrintable(gezeigt));
        if (IstEnglisch(t)) {
            QVERIFY2(gezeigt.startsWith(QStringLiteral("“fehlt.euler”")), qPrintable(gezeigt));
            QVERIFY2(!KlingtDeutsch(gezeigt), qPrintable(gezeigt));
        }
    }

    // F1: the help page of the language, from its first section on.
    void theHelpSpeaksItsLanguage_data() { Sprachen(); }
    void theHelpSpeaksItsLanguage() {
        const Texte& t = Installiere();
        QVERIFY(f_.Oeffne());
        auto* hilfe = qobject_cast<QTextBrowser*>(f_.form->Ansichtsbefehle->ZeigeHilfe());
        QVERIFY(hilfe);
        QCOMPARE(hilfe->windowTitle(), t.hilfetitel);
        QString abschnitt;
        for (QTextBlock b = hilfe->document()->begin(); b.isValid() && abschnitt.isEmpty();
             b = b.next()) {
            if (b.blockFormat().headingLevel() == 3) {
                abschnitt = b.text();
            }
        }
        QCOMPARE(abschnitt, t.abschnitt);
        QVERIFY(hilfe->toPlainText().contains(t.pruefe));  // the button as the window calls it
        // Its pictures are there in every language.
        for (QTextBlock b = hilfe->document()->begin(); b.isValid(); b = b.next()) {
            for (auto it = b.begin(); !it.atEnd(); ++it) {
                const QTextImageFormat bild = it.fragment().charFormat().toImageFormat();
                if (bild.isValid()) {
                    QVERIFY2(!hilfe->loadResource(QTextDocument::ImageResource, QUrl(bild.name()))
                                  .isNull(),
                             qPrintable(bild.name()));
                }
            }
        }
    }

    // The English page says what the German one says: the same sections, list items, keys
    // and pictures in the same order, each picture with a text for those who cannot see it.
    void theTwoHelpPagesHaveOneShape() {
        const auto gestalt = [](const QString& pfad) {
            QFile datei(pfad);
            if (!datei.open(QIODevice::ReadOnly)) {
                return QStringList{QStringLiteral("missing: ") + pfad};
            }
            const QString html = QString::fromUtf8(datei.readAll());
            QTextDocument seite;
            seite.setHtml(html);
            QStringList teile;
            for (QTextBlock b = seite.begin(); b.isValid(); b = b.next()) {
                if (b.blockFormat().headingLevel() > 0) {
                    teile << QStringLiteral("h%1").arg(b.blockFormat().headingLevel());
                } else if (b.textList()) {
                    teile << QStringLiteral("li");
                } else if (QTextCursor(b).currentTable()) {
                    teile << QStringLiteral("td");
                }
            }
            static const QRegularExpression bild(
                QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\"[^>]*alt=\"([^\"]+)\""));
            for (auto it = bild.globalMatch(html); it.hasNext();) {
                teile << it.next().captured(1);
            }
            teile << QString::number(html.count(QStringLiteral("<img")));
            return teile;
        };
        const QStringList deutsch = gestalt(QStringLiteral(":/hilfe/hilfe.html"));
        QCOMPARE(gestalt(QStringLiteral(":/hilfe/hilfe.en.html")), deutsch);
        QVERIFY(deutsch.count(QStringLiteral("h3")) >= 5);
    }

    // Qt's own texts in the language the window speaks: a list's context menu, and the key
    // names beside the form menu's entries.
    void qtsOwnTextsSpeakTheWindowsLanguage_data() { Sprachen(); }
    void qtsOwnTextsSpeakTheWindowsLanguage() {
        const Texte& t = Installiere();
        if (!IstEnglisch(t) && !QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                              QStringLiteral("/qtbase_de.qm"))) {
            if (qEnvironmentVariableIsSet("CI")) {
                QFAIL("Qt's German translation is not installed (qt6-translations-l10n)");
            }
            QSKIP("Qt's German translation is not installed");
        }
        QVERIFY(f_.Oeffne());
        const QStringList liste = Kontextmenue(f_.form->M_Knoten->viewport(), f_.form->M_Knoten);
        for (const QString& eintrag : t.vonQt) {
            QVERIFY2(liste.contains(eintrag), qPrintable(liste.join(u',')));
        }
        const QAction* oeffnen = f_.form->Dateibefehle->AktionOeffnen;
        QCOMPARE(oeffnen->text(), t.oeffnen);
        QCOMPARE(oeffnen->shortcut().toString(QKeySequence::NativeText), t.oeffnenTaste);
        const QStringList form = Kontextmenue(f_.form.get(), f_.form.get());
        QVERIFY2(form.contains(t.oeffnen), qPrintable(form.join(u',')));
    }

    // At the designed size and its 8-point font, each caption fits its control: the
    // buttons' inside their frames, the labels' within the list below them.
    void theCaptionsFitTheDesignedForm_data() { Sprachen(); }
    void theCaptionsFitTheDesignedForm() {
        QFETCH(Sprache, sprache);
        const Texte& t = Installiere();
        QVERIFY(f_.Oeffne());
        QCOMPARE(f_.form->size(), QSize(268, 327));
        for (QPushButton* knopf : {f_.form->Button1, f_.form->B_SucheWeg}) {
            QCOMPARE(knopf->font().pointSize(), 8);
            QCOMPARE(knopf->width(), 201);
            QStyleOptionButton option;
            option.initFrom(knopf);
            option.text = knopf->text();
            option.features = QStyleOptionButton::AutoDefaultButton;
            const QRect innen =
                knopf->style()->subElementRect(QStyle::SE_PushButtonContents, &option, knopf);
            const int breit = QFontMetrics(knopf->font()).horizontalAdvance(knopf->text());
            qInfo("“%s”: %d px, inside its button %d px", qPrintable(knopf->text()), breit,
                  innen.width());
            QVERIFY2(breit <= innen.width(),
                     qPrintable(QStringLiteral("“%1” is %2 wide, its button has %3")
                                    .arg(knopf->text())
                                    .arg(breit)
                                    .arg(innen.width())));
        }
        QCOMPARE(f_.form->Button1->text(), t.pruefe);
        // A label's room is its column: from its list to the next list, and for the last
        // to the form's margin on the right, as wide as the one on the left.
        const QRect knoten = f_.form->M_Knoten->geometry();
        const QRect kanten = f_.form->M_Kanten->geometry();
        const int spalte = kanten.left() - knoten.left();
        const int rechterRand = f_.form->width() - kanten.left() - knoten.left();
        for (auto [label, raum] : {std::pair{f_.form->Label1, spalte},
                                   std::pair{f_.form->Label2, std::min(spalte, rechterRand)}}) {
            QCOMPARE(label->font().pointSize(), 8);
            const int breit = QFontMetrics(label->font()).horizontalAdvance(label->text());
            qInfo("“%s”: %d px, its column %d px", qPrintable(label->text()), breit, raum);
            QVERIFY2(breit < raum, qPrintable(QStringLiteral("“%1” is %2 wide, its column %3")
                                                  .arg(label->text())
                                                  .arg(breit)
                                                  .arg(raum)));
            QVERIFY(label->width() >= breit);  // and the label shows all of it
        }
        Foto(*f_.form, sprache == Sprache::Deutsch ? QStringLiteral("deutsch-entworfen")
                                                   : QStringLiteral("englisch-entworfen"));
    }

    // Widened, with every row of the bar shown in turn, no text outside the designed form is
    // cut off and no two controls of the bar overlap: in German, English, a pseudo language
    // 40 % longer with accents, and right to left.
    void nothingIsCutOffInTheWidenedWindow_data() {
        QTest::addColumn<Sprache>("sprache");
        QTest::addColumn<bool>("pseudo");
        QTest::addColumn<bool>("linksHin");
        QTest::addColumn<QString>("name");
        if (desktop_) {
            QTest::newRow("desktop") << *desktop_ << false << false << QStringLiteral("desktop");
            return;
        }
        QTest::newRow("German") << Sprache::Deutsch << false << false
                                << QStringLiteral("deutsch-breit");
        QTest::newRow("English") << Sprache::Englisch << false << false
                                 << QStringLiteral("englisch-breit");
        QTest::newRow("pseudo") << Sprache::Englisch << true << false
                                << QStringLiteral("pseudo-breit");
        QTest::newRow("English, right to left")
            << Sprache::Englisch << false << true << QStringLiteral("rtl-breit");
    }
    void nothingIsCutOffInTheWidenedWindow() {
        QFETCH(bool, pseudo);
        QFETCH(bool, linksHin);
        QFETCH(QString, name);
        Installiere();
        QTranslator pseudokatalog;
        if (pseudo) {
            QVERIFY(pseudokatalog.load(QStringLiteral(EULERKREIS_PSEUDO_QM)));
            QVERIFY2(!pseudokatalog.isEmpty(), "the English catalogue holds no text");
            QVERIFY(QCoreApplication::installTranslator(&pseudokatalog));
        }
        if (linksHin) {
            QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        }
        QVERIFY(f_.Oeffne());
        QVERIFY(Verbreitere());
        if (pseudo) {
            // Made 40 % longer: a text of the bar the catalogue reached.
            QVERIFY2(Knopf("SucheZeigen")->text().size() >= 12,
                     qPrintable(Knopf("SucheZeigen")->text()));
            QVERIFY2(Knopf("SucheZeigen")->text() != QStringLiteral("Suche zeigen"),
                     "the pseudo catalogue reached no text of the bar");
        }

        // The circuit played and paused, its ways counted.
        f_.Suche();
        f_.Folge();
        QTest::keyClick(f_.zeichnung, Qt::Key_Space);
        QTest::keyClick(f_.zeichnung, Qt::Key_Home);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(f_.zeichnung, Qt::Key_Right);
        }
        Knopf("WieVieleWege")->click();
        f_.Folge();
        QVERIFY(Knopf("ZumAnfang")->isVisible());
        QStringList fehler = Fehler();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        Foto(*f_.form, name);

        // The answers to a graph without a circuit.
        f_.Setze(KoenigsbergKnoten, KoenigsbergKanten);
        f_.Pruefe();
        f_.Folge();
        QVERIFY(Knopf("DoppeltGehen")->isVisible());
        Knopf("Ergaenzen")->click();
        fehler = Fehler();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        Foto(*f_.form, name + QStringLiteral("-antworten"));

        // The own walk.
        f_.Setze(DreieckeKnoten, DreieckeKanten);
        Knopf("SelbstVersuchen")->click();
        QVERIFY(Knopf("Tipp")->isVisible());
        fehler = Fehler();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
        Foto(*f_.form, name + QStringLiteral("-uebung"));
        if (pseudo) {
            QCoreApplication::removeTranslator(&pseudokatalog);
        }
    }

    // Right to left, the window is mirrored: the form's controls keep their margin on the
    // right, the drawing lies left of them, and the bar's first button is at its right end.
    void rightToLeftMirrorsTheWindowAndTheBar() {
        if (!desktop_) {
            eulerkreis::sprache::Installiere(Sprache::Englisch);
        }
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        QVERIFY(f_.Oeffne());
        const int rechts = f_.form->width() - f_.form->Label1->geometry().right() - 1;
        QCOMPARE(rechts, 24);  // designed 24 from the left
        QVERIFY(f_.form->M_Kanten->x() < f_.form->M_Knoten->x());
        QVERIFY(Verbreitere());
        QCOMPARE(f_.form->width() - f_.form->Button1->geometry().right() - 1, 24);
        QVERIFY(f_.zeichnung->geometry().right() < f_.form->M_Kanten->x());
        f_.Suche();
        f_.Folge();
        QAbstractButton* anfang = Knopf("ZumAnfang");
        QAbstractButton* ende = Knopf("ZumEnde");
        QVERIFY(anfang->isVisible());
        QVERIFY(anfang->mapTo(f_.form.get(), QPoint()).x() >
                ende->mapTo(f_.form.get(), QPoint()).x());
        QAbstractButton* suche = Knopf("SucheZeigen");
        QAbstractButton* selbst = Knopf("SelbstVersuchen");
        QVERIFY(suche->mapTo(f_.form.get(), QPoint()).x() >
                selbst->mapTo(f_.form.get(), QPoint()).x());
        const QStringList fehler = Fehler();
        QVERIFY2(fehler.isEmpty(), qPrintable(fehler.join(u'\n')));
    }
};

QTEST_MAIN(SprachenTest)
#include "sprachen_test.moc"
