// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
// The help (F1) against the window it explains. Every command the widened window offers (its
// actions with their keys, the entries of both context menus and their submenus, the buttons
// of the form and of the bar under the drawing) is named in the help: its caption as the
// window shows it, its keys as the help writes keys ("Strg+Umschalt+Z"). In German and in
// English, each page against the captions the window shows in that language. And the page
// is one to read: its contents lead to every section, its pictures keep their own size and
// each has a caption.
#include <QAbstractButton>
#include <QAction>
#include <QImageReader>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <memory>
#include <vector>

#include "dokument/dokument.h"
#include "fensterprobe.h"
#include "sprache/sprache.h"
#include "ui/ansichtsbefehle.h"
#include "ui/befehle.h"
#include "ui/hilfeseite.h"
#include "ui/texte.h"
#include "zeichnung/widgets/ablaufleiste.h"

namespace {

using eulerkreis::sprache::Sprache;
using eulerkreis::ui::Hilfeseite;
using fensterprobe::Fenster;

// The names of the keys as the help writes them.
struct Tastennamen {
    QString Strg, Umschalt, Alt, Entf, Ruecktaste;
};

Tastennamen NamenFuer(Sprache sprache) {
    if (sprache == Sprache::Englisch) {
        return {QStringLiteral("Ctrl"), QStringLiteral("Shift"), QStringLiteral("Alt"),
                QStringLiteral("Delete"), QStringLiteral("Backspace")};
    }
    return {QStringLiteral("Strg"), QStringLiteral("Umschalt"), QStringLiteral("Alt"),
            QStringLiteral("Entf"), QStringLiteral("Rücktaste")};
}

// A key as the help writes it: "Strg+Umschalt+Z", "Strg+Plus", "F9", "Entf". Empty for the
// platform's further keys of a standard command (Ctrl+F4 to close, Ctrl+Insert to copy, F16),
// which the help leaves to the platform: only letters, digits and the zoom's signs with
// modifiers, function keys, Delete and Backspace alone.
QString AlsHilfetext(const QKeySequence& folge, const Tastennamen& namen) {
    if (folge.count() != 1) {
        return {};
    }
    const Qt::KeyboardModifiers mod = folge[0].keyboardModifiers();
    const Qt::Key taste = folge[0].key();
    QString name;
    if (taste >= Qt::Key_A && taste <= Qt::Key_Z) {
        name = QChar(u'A' + (taste - Qt::Key_A));
    } else if (taste >= Qt::Key_0 && taste <= Qt::Key_9) {
        name = QChar(u'0' + (taste - Qt::Key_0));
    } else if (taste == Qt::Key_Plus || taste == Qt::Key_Minus) {
        name = taste == Qt::Key_Plus ? QStringLiteral("Plus") : QStringLiteral("Minus");
    } else if (taste == Qt::Key_Equal) {
        name = QStringLiteral("=");
    } else if (mod != Qt::NoModifier) {
        return {};
    } else if (taste >= Qt::Key_F1 && taste <= Qt::Key_F12) {
        return QStringLiteral("F%1").arg(taste - Qt::Key_F1 + 1);
    } else if (taste == Qt::Key_Delete || taste == Qt::Key_Backspace) {
        return taste == Qt::Key_Delete ? namen.Entf : namen.Ruecktaste;
    } else {
        return {};
    }
    if (mod & ~(Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier)) {
        return {};
    }
    QStringList teile;
    if (mod & Qt::ControlModifier) {
        teile << namen.Strg;
    }
    if (mod & Qt::ShiftModifier) {
        teile << namen.Umschalt;
    }
    if (mod & Qt::AltModifier) {
        teile << namen.Alt;
    }
    return (teile << name).join(u'+');
}

// A caption as the help quotes it: without its mnemonic's "&", without the "…" of an entry
// that opens a dialog, without a label's colon.
QString AlsHilfetext(QString text) {
    static const QRegularExpression mnemonik(QStringLiteral("&(.)"));
    static const QRegularExpression schluss(QStringLiteral("\\s*[…:]$"));
    return text.replace(mnemonik, QStringLiteral("\\1")).remove(schluss).trimmed();
}

// What the window offers, where, and how the help must name it.
struct Angebot {
    QString Wo;
    QString Text;
    QStringList Tasten;
};

class Sammlung {
public:
    explicit Sammlung(Sprache sprache) : namen_(NamenFuer(sprache)) {}

    void Nimm(const QString& wo, QAction* a) {
        // A letter alone is a node of the graph shown ("Neue Kante von A nach" › "B"), no
        // command.
        if (a->isSeparator() || AlsHilfetext(a->text()).size() == 1) {
            return;
        }
        Angebot angebot{wo, AlsHilfetext(a->text()), {}};
        for (const QKeySequence& folge : a->shortcuts()) {
            if (const QString t = AlsHilfetext(folge, namen_); !t.isEmpty()) {
                angebot.Tasten << t;
            }
        }
        angebote_.push_back(angebot);
        if (QMenu* unter = a->menu()) {
            Nimm(wo + u" › " + angebot.Text, unter);
        }
    }
    void Nimm(const QString& wo, const QWidget* w) {
        for (QAction* a : w->actions()) {
            Nimm(wo, a);
        }
    }
    void Nimm(const QString& wo, const QString& text) {
        angebote_.push_back({wo, AlsHilfetext(text), {}});
    }

    // Each caption and key of the window that the help's text does not name.
    [[nodiscard]] QStringList FehltIn(QString text) const {
        static const QRegularExpression leer(QStringLiteral("\\s+"));
        text.replace(QChar::Nbsp, u' ').replace(leer, QStringLiteral(" "));
        // As a word of its own: "Neu" is not named by "Neuer Knoten", nor "Strg+P" by "Strg+Plus".
        const auto nennt = [&text](const QString& wort) {
            return text.contains(
                QRegularExpression(u"(?<![\\w+])" + QRegularExpression::escape(wort) + u"(?!\\w)"));
        };
        QStringList fehlt;
        for (const Angebot& a : angebote_) {
            if (!a.Text.isEmpty() && !nennt(a.Text)) {
                fehlt << a.Wo + u": „" + a.Text + u"“";
            }
            for (const QString& taste : a.Tasten) {
                if (!nennt(taste)) {
                    fehlt << a.Wo + u": „" + a.Text + u"“, " + taste;
                }
            }
        }
        fehlt.removeDuplicates();
        return fehlt;
    }
    [[nodiscard]] std::size_t Anzahl() const { return angebote_.size(); }

private:
    Tastennamen namen_;
    std::vector<Angebot> angebote_;
};

// Everything the widened window offers: its actions (window-wide and the drawing's), both
// context menus (the drawing's with a node picked, so that it offers its new edges), the
// form's buttons and labels, the bar's buttons in every row and its slider; the play button
// also as it is named while a walk plays; and the drawing's menu and the bar again while
// the edges are arrows, where they name arrows.
Sammlung AllesImFenster(Fenster& f, Sprache sprache) {
    Sammlung s(sprache);
    s.Nimm(QStringLiteral("Fenster"), f.form.get());
    s.Nimm(QStringLiteral("Zeichnung"), f.zeichnung);
    f.zeichnung->Szene().SetzeAuswahl(eulerkreis::zeichnung::Auswahl::Knoten(0));
    const std::unique_ptr<QMenu> zeichnungsmenue(f.form->Befehle->Kontextmenue(QPointF(20, 20)));
    s.Nimm(QStringLiteral("Menü der Zeichnung"), zeichnungsmenue.get());
    const std::unique_ptr<QMenu> formmenue(f.form->Befehle->Formmenue());
    s.Nimm(QStringLiteral("Menü des Fensters"), formmenue.get());
    for (QWidget* knopf :
         {static_cast<QWidget*>(f.form->Button1), static_cast<QWidget*>(f.form->B_SucheWeg)}) {
        s.Nimm(QStringLiteral("Knopf"), static_cast<QPushButton*>(knopf)->text());
    }
    for (QLabel* beschriftung : {f.form->Label1, f.form->Label2}) {
        s.Nimm(QStringLiteral("Liste"), beschriftung->text());
    }
    auto* leiste = f.form->findChild<eulerkreis::zeichnung::Ablaufleiste*>();
    const auto nimmLeiste = [&] {
        for (auto* knopf : leiste->findChildren<QAbstractButton*>()) {
            // The playback's buttons show only a picture: their name is their caption.
            s.Nimm(QStringLiteral("Leiste"),
                   knopf->text().isEmpty() ? knopf->accessibleName() : knopf->text());
        }
        for (auto* regler : leiste->findChildren<QSlider*>()) {
            s.Nimm(QStringLiteral("Leiste"), regler->accessibleName());
        }
    };
    nimmLeiste();
    f.Suche();  // the circuit plays
    nimmLeiste();
    f.form->Dokument->SetzePfeile(true);
    f.zeichnung->Szene().SetzeAuswahl(eulerkreis::zeichnung::Auswahl::Knoten(0));
    const std::unique_ptr<QMenu> pfeilmenue(f.form->Befehle->Kontextmenue(QPointF(20, 20)));
    s.Nimm(QStringLiteral("Menü der Zeichnung mit Pfeilen"), pfeilmenue.get());
    f.Suche();
    nimmLeiste();
    return s;
}

// The help as F1 shows it over the window, in the language installed.
QString Seitentext(Fenster& f) {
    auto* hilfe = qobject_cast<Hilfeseite*>(f.form->Ansichtsbefehle->ZeigeHilfe());
    return hilfe ? hilfe->toPlainText() : QString();
}

// The anchors the document's text holds, and the links it has.
void AnkerUndVerweise(const QTextDocument& dokument, QStringList& anker, QStringList& verweise) {
    for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            anker << format.anchorNames();
            if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                verweise << format.anchorHref();
            }
        }
    }
    verweise.removeDuplicates();
}

}  // namespace

class HilfeTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup() {
        f_.Schliesse();
        eulerkreis::sprache::Installiere(Sprache::Deutsch);
    }

    void theHelpNamesEveryCommandWithItsKeys_data() {
        QTest::addColumn<Sprache>("sprache");
        QTest::newRow("Deutsch") << Sprache::Deutsch;
        QTest::newRow("Englisch") << Sprache::Englisch;
    }
    void theHelpNamesEveryCommandWithItsKeys() {
        QFETCH(Sprache, sprache);
        QVERIFY(eulerkreis::sprache::Installiere(sprache));
        QVERIFY(f_.Oeffne(QSize(800, 520)));
        const Sammlung alles = AllesImFenster(f_, sprache);
        QVERIFY(alles.Anzahl() > 60);  // the window was widened: the drawing and its bar exist
        const QStringList fehlt = alles.FehltIn(Seitentext(f_));
        for (const QString& eintrag : fehlt) {
            qWarning().noquote() << "Not in the help:" << eintrag;  // all of them, not cut short
        }
        QVERIFY2(fehlt.isEmpty(), qPrintable(QString::number(fehlt.size()) + u" not in the help"));
    }

    // The check above would see a caption or a key gone from the help.
    void aCaptionOrAKeyGoneFromTheHelpIsMissed() {
        QVERIFY(f_.Oeffne(QSize(800, 520)));
        const Sammlung alles = AllesImFenster(f_, Sprache::Deutsch);
        QString text = Seitentext(f_);
        QVERIFY(alles.FehltIn(text).isEmpty());
        text.replace(QStringLiteral("Arbeitsblatt"), QStringLiteral("Blatt"))
            .replace(QRegularExpression(QStringLiteral("Strg\\+P(?!lus)")), QStringLiteral("Strg"))
            .replace(QStringLiteral("Neuer Pfeil"), QStringLiteral("Pfeil"));
        const QStringList fehlt = alles.FehltIn(text);
        QVERIFY2(fehlt.contains(QStringLiteral("Menü der Zeichnung: „Arbeitsblatt“")),
                 qPrintable(fehlt.join(u'\n')));
        QVERIFY2(fehlt.contains(QStringLiteral("Fenster: „Drucken“, Strg+P")),
                 qPrintable(fehlt.join(u'\n')));
        // Seen only while the edges are arrows.
        QVERIFY2(fehlt.contains(
                     QStringLiteral("Menü der Zeichnung mit Pfeilen: „Neuer Pfeil von A nach“")),
                 qPrintable(fehlt.join(u'\n')));
    }

    // The contents lead to every section; each picture is shown at its own size, with a
    // caption of its own below it; both languages have the same sections.
    void thePageHasContentsAndCaptionedPicturesAtTheirSize() {
        QStringList ankerJeSprache;
        for (const Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
            QVERIFY(eulerkreis::sprache::Installiere(sprache));
            const QString quelle = eulerkreis::ui::texte::HilfeSeite();
            Hilfeseite seite(quelle);
            const QTextDocument& dokument = *seite.document();
            QVERIFY(dokument.documentMargin() >= 12);
            QStringList anker;
            QStringList verweise;
            AnkerUndVerweise(dokument, anker, verweise);
            QVERIFY2(verweise.size() >= 15,
                     qPrintable(quelle + u": " + verweise.join(u' ') + u" / " + anker.join(u' ')));
            for (const QString& verweis : verweise) {
                QVERIFY2(verweis.startsWith(u'#') && anker.contains(verweis.mid(1)),
                         qPrintable(quelle + u": " + verweis));
            }
            QStringList bilder;
            for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
                for (auto it = b.begin(); !it.atEnd(); ++it) {
                    const QTextImageFormat bild = it.fragment().charFormat().toImageFormat();
                    if (!bild.isValid()) {
                        continue;
                    }
                    bilder << bild.name();
                    const QUrl datei = seite.source().resolved(QUrl(bild.name()));
                    QVERIFY2(QImageReader(u':' + datei.path()).canRead(), qPrintable(bild.name()));
                    // No width or height given: shown as large as it is.
                    QVERIFY2(bild.width() == 0 && bild.height() == 0, qPrintable(bild.name()));
                    // The next paragraph is its caption, in italics.
                    const QTextBlock unter = b.next();
                    QVERIFY2(unter.isValid() && unter.text().trimmed().size() > 20 &&
                                 unter.begin().fragment().charFormat().fontItalic(),
                             qPrintable(bild.name()));
                }
            }
            QVERIFY(bilder.size() >= 8);
            anker.sort();
            ankerJeSprache << anker.join(u' ');
        }
        QCOMPARE(ankerJeSprache.back(), ankerJeSprache.front());
    }

    // Its window is wide enough for the widest picture and its margins.
    void theHelpWindowFitsItsPictures() {
        QVERIFY(f_.Oeffne());
        auto* hilfe = qobject_cast<Hilfeseite*>(f_.form->Ansichtsbefehle->ZeigeHilfe());
        QVERIFY(hilfe);
        QVERIFY(QTest::qWaitForWindowExposed(hilfe));
        // Where the screen is narrower, as wide as the screen lets it be.
        const int schirm = hilfe->screen()->availableSize().width() * 9 / 10;
        QVERIFY2(hilfe->horizontalScrollBar()->maximum() == 0 || hilfe->width() >= schirm - 1,
                 qPrintable(QStringLiteral("%1 of %2").arg(hilfe->width()).arg(schirm)));
        hilfe->close();
    }

private:
    Fenster f_;
};

QTEST_MAIN(HilfeTest)
#include "hilfe_test.moc"
