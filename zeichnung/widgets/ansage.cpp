// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "zeichnung/widgets/ansage.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QWidget>
#include <utility>

#include "zeichnung/szene/texte.h"
#include "zeichnung/widgets/graphzeichnung.h"

namespace eulerkreis::zeichnung {

namespace {

// The window's one announcer: takes no room, no focus, no mouse, and paints nothing.
class Ansager : public QWidget {
public:
    explicit Ansager(QWidget* fenster) : QWidget(fenster) {
        setObjectName(QStringLiteral("Ansage"));
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(0, 0, 0, 0);
        zeigen_.setSingleShot(true);
        zeigen_.setInterval(0);
        QObject::connect(&zeigen_, &QTimer::timeout, this, [this] {
            QStringList teile{std::exchange(vorweg_, {}), std::exchange(satz_, {})};
            teile.removeAll(QString());
            Satz = teile.join(u' ');
            // Shown anew for each sentence: the showing is what a screen reader speaks. Told
            // rather than done: the widget stays as it is, and Qt would tell of a real
            // showing only while a screen reader is running.
            for (const auto art : {QAccessible::ObjectHide, QAccessible::ObjectShow}) {
                QAccessibleEvent ereignis(this, art);
                QAccessible::updateAccessibility(&ereignis);
            }
        });
    }
    // Said at the end of this turn of the event loop; a later sentence of the same turn
    // replaces it, since the screen reader would cut the first one off anyway.
    void Sage(const QString& satz) {
        satz_ = satz;
        zeigen_.start(0);
    }
    // Said before that sentence, in the same announcement: two would cut each other off.
    // Alone it waits a moment for the sentence its change brings a few turns later (the
    // drawing's, once it has taken a new reading).
    void SageVorweg(const QString& satz) {
        vorweg_ = satz;
        zeigen_.start(satz_.isEmpty() ? Vorweghalt : 0);
    }
    static constexpr int Vorweghalt = 100;  // ms
    QString Satz;                           // what is announced, the notification's name

private:
    QTimer zeigen_;
    QString vorweg_;
    QString satz_;
};

class AnsagerZugang : public QAccessibleWidget {
public:
    explicit AnsagerZugang(Ansager* w) : QAccessibleWidget(w, QAccessible::Notification) {}
    [[nodiscard]] QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? static_cast<Ansager*>(widget())->Satz : QString();
    }
};

QAccessibleInterface* Fabrik(const QString&, QObject* objekt) {
    if (auto* ansager = dynamic_cast<Ansager*>(objekt)) {
        return new AnsagerZugang(ansager);
    }
    return nullptr;
}

// Watches the drawing; one check per turn of the event loop, so that a pick that changes
// the text line, the pick and the way count says one sentence, not three that cut each other
// off.
class Zeichnungsansage : public QObject {
public:
    Zeichnungsansage(GraphZeichnung& zeichnung, QWidget& leiste)
        : QObject(&zeichnung),
          zeichnung_(zeichnung),
          leiste_(leiste),
          text_(zeichnung.Szene().Textzeile()),
          wegzahl_(zeichnung.Szene().Wegzahl()),
          spielt_(zeichnung.Szene().Wiedergegeben().Ablauf().Spielt()) {
        pruefen_.setSingleShot(true);
        pruefen_.setInterval(0);
        connect(&pruefen_, &QTimer::timeout, this, &Zeichnungsansage::Pruefe);
        connect(&zeichnung, &GraphZeichnung::AblaufGeaendert, &pruefen_,
                qOverload<>(&QTimer::start));
        // A screen reader reads the drawing's description, the text line, as the focus comes
        // to it: then the same text is not said once more.
        connect(qApp, &QApplication::focusChanged, this,
                [this](QWidget*, QWidget* neu) { fokusHergekommen_ = neu == &zeichnung_; });
        for (QObject* kind : zeichnung.children()) {
            if (auto* szene = qobject_cast<Szene*>(kind)) {
                connect(szene, &Szene::TextGeaendert, &pruefen_, qOverload<>(&QTimer::start));
            }
        }
    }

private:
    void Pruefe() {
        const QString text = zeichnung_.Szene().Textzeile();
        const QString wegzahl = zeichnung_.Szene().Wegzahl();
        const bool spielt = zeichnung_.Szene().Wiedergegeben().Ablauf().Spielt();
        const bool neuerText = text != text_;
        const bool neueWegzahl = wegzahl != wegzahl_ && !wegzahl.isEmpty();
        // Paused or at its end; a walk that an edit took away did neither.
        const bool angehalten =
            spielt_ && !spielt && zeichnung_.Szene().Wiedergegeben().Ablauf().AnzBilder() > 0;
        text_ = text;
        wegzahl_ = wegzahl;
        spielt_ = spielt;
        QWidget* fokus = QApplication::focusWidget();
        if (!fokus) {
            return;  // another program has the keys
        }
        const bool hier = fokus == &zeichnung_ || leiste_.isAncestorOf(fokus);
        const bool mitDemFokusGelesen = std::exchange(fokusHergekommen_, false);
        QStringList saetze;
        if (((neuerText && hier && !spielt) || angehalten) && !mitDemFokusGelesen) {
            saetze.append(text);
        }
        if (neueWegzahl && hier) {
            saetze.append(wegzahl);
        }
        Sage(zeichnung_, saetze.join(u' '));
    }

    GraphZeichnung& zeichnung_;
    QWidget& leiste_;
    QTimer pruefen_;
    QString text_;
    QString wegzahl_;
    bool spielt_;
    bool fokusHergekommen_ = false;
};

// The announcer of the window of `woher`, made on first use.
Ansager& AnsagerFuer(QWidget& woher) {
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
    QWidget* fenster = woher.window();
    // Found by its class: findChild would match any widget, Ansager has no meta-object.
    Ansager* ansager = nullptr;
    for (QObject* kind : fenster->children()) {
        if ((ansager = dynamic_cast<Ansager*>(kind))) {
            break;
        }
    }
    if (!ansager) {
        ansager = new Ansager(fenster);
    }
    return *ansager;
}

}  // namespace

void Sage(QWidget& woher, const QString& satz) {
    if (!satz.isEmpty()) {
        AnsagerFuer(woher).Sage(FuersOhr(satz));
    }
}

void SageVorweg(QWidget& woher, const QString& satz) {
    if (!satz.isEmpty()) {
        AnsagerFuer(woher).SageVorweg(FuersOhr(satz));
    }
}

}  // namespace eulerkreis::zeichnung

namespace eulerkreis::zeichnung {

QString FuersOhr(QString satz) {
    // "A–C" between two letters (or marks) is an edge; a dash between words is a pause.
    static const QRegularExpression kante(QStringLiteral("(\\S)\u2013(\\S)"));
    satz.replace(kante, QStringLiteral("\\1 %1 \\2").arg(texte::UndFuersOhr()));
    satz.replace(QStringLiteral(" \u2013 "), QStringLiteral(", "));
    satz.replace(QStringLiteral(" \u2192 "), QStringLiteral(" %1 ").arg(texte::NachFuersOhr()));
    // German quotation marks („…“, ‚…‘) and English ones (“…”); ’ stays, the apostrophe.
    for (const QChar zeichen :
         {QChar(0x201E), QChar(0x201C), QChar(0x201D), QChar(0x201A), QChar(0x2018)}) {
        satz.remove(zeichen);
    }
    return satz;
}

void SageZeichnungAn(GraphZeichnung& zeichnung, QWidget& leiste) {
    new Zeichnungsansage(zeichnung, leiste);
}

}  // namespace eulerkreis::zeichnung
