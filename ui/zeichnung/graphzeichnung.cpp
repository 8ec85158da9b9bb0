#include "graphzeichnung.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVariantAnimation>
#include <algorithm>

#include "graph/hinweise.h"
#include "malen.h"

using namespace eulerkreis;
using namespace eulerkreis::zeichnung;

namespace {

constexpr int Bedenkzeit = 150;     // ms after the last edit before the drawing follows
constexpr int ZeitJeSchritt = 400;  // ms per step of the played circuit
constexpr int MindestZeilen = 2;    // the text line's height, so short texts move nothing

QString NummernHinweis() {
    return QStringLiteral("Nicht alle Nummern haben Platz; ein größeres Fenster zeigt sie.");
}

QString AlsText(const std::u32string& text) {
    return QString::fromStdU32String(text);
}

// What the plain drawing shows, in words: the counts, and the letters drawn dashed.
QString Uebersicht(const Diagnose& d, int anzKanten) {
    QStringList ungelistet;
    int gelistet = 0;
    for (const Knotenbefund& k : d.Knoten) {
        if (k.Gelistet) {
            ++gelistet;
        } else {
            ungelistet.append(AlsText(Sichtbar(k.Name)));
        }
    }
    QString text = QStringLiteral("%1 Knoten, %2 %3.")
                       .arg(gelistet)
                       .arg(anzKanten)
                       .arg(anzKanten == 1 ? QStringLiteral("Kante") : QStringLiteral("Kanten"));
    if (!ungelistet.isEmpty()) {
        text += QStringLiteral(" Nicht in der Liste der Knoten: %1.").arg(ungelistet.join(u", "));
    }
    return text;
}

// The text line ends with a warning for each kind of likely typing slip in the lists; the
// drawing shows the graph as read all the same. The overview already names the letters
// that only edges name, so it leaves out that warning.
QString MitWarnungen(QString text, const Zeilen& knoten, const Zeilen& kanten, bool uebersicht) {
    for (const Hinweis& hinweis : FindeHinweise(knoten, kanten)) {
        if (!(uebersicht && hinweis.Art == Hinweisart::NurInKanten)) {
            text += u' ' + AlsText(Hinweistext(hinweis));
        }
    }
    return text;
}

}  // namespace

GraphZeichnung::GraphZeichnung(QWidget* parent)
    : QWidget(parent),
      verzoegerung_(new QTimer(this)),
      animation_(new QVariantAnimation(this)),
      textzeile_(new QLabel(this)) {
    setAccessibleName(QStringLiteral("Zeichnung des Graphen"));
    // A click replays the circuit; it must not take the focus from the list being typed in.
    setFocusPolicy(Qt::NoFocus);
    verzoegerung_->setSingleShot(true);
    verzoegerung_->setInterval(Bedenkzeit);
    connect(verzoegerung_, &QTimer::timeout, this, &GraphZeichnung::Uebernehmen);
    animation_->setObjectName(QStringLiteral("Kreisanimation"));
    connect(animation_, &QVariantAnimation::valueChanged, this, qOverload<>(&QWidget::update));
    connect(animation_, &QVariantAnimation::finished, this, qOverload<>(&QWidget::update));
    textzeile_->setObjectName(QStringLiteral("Textzeile"));
    textzeile_->setTextFormat(Qt::PlainText);
    textzeile_->setWordWrap(true);
    textzeile_->setAlignment(Qt::AlignCenter);
    ZeigeText(Uebersicht(diagnose_, 0));
}

void GraphZeichnung::setzeListen(const Zeilen& knoten, const Zeilen& kanten) {
    wartendeKnoten_ = knoten;
    wartendeKanten_ = kanten;
    verzoegerung_->start();
}

void GraphZeichnung::Uebernehmen() {
    verzoegerung_->stop();
    if (wartendeKnoten_ == knoten_ && wartendeKanten_ == kanten_) {
        return;
    }
    knoten_ = wartendeKnoten_;
    kanten_ = wartendeKanten_;
    lesung_ = LiesGraph(knoten_, kanten_, graph_);  // keeps the last good graph on failure
    if (lesung_.Ok()) {
        diagnose_ = DiagnoseEulerkreis(graph_);
        eingabe_ = EingabeAus(graph_, diagnose_);
    }
    Markiere(Markierung::Keine, {});
}

void GraphZeichnung::markierePruefung() {
    Uebernehmen();
    Markiere(Markierung::Pruefung, Befundtext(graph_, diagnose_));
}

void GraphZeichnung::markiereKreis() {
    Uebernehmen();
    if (TWeg weg; lesung_.Ok() && SucheEulerkreis(graph_, weg)) {
        OrdneKreisZu(weg);
        Markiere(Markierung::Kreis, Kreistext(weg));
        Abspielen();
    } else {
        Markiere(Markierung::Pruefung, Befundtext(graph_, diagnose_));
    }
}

void GraphZeichnung::Markiere(Markierung markierung, const std::u32string& text) {
    animation_->stop();
    if (!lesung_.Ok()) {
        markierung_ = Markierung::Keine;
        ZeigeText(AlsText(Fehlertext(lesung_)));
    } else {
        markierung_ = markierung;
        const bool uebersicht = markierung == Markierung::Keine;
        ZeigeText(MitWarnungen(uebersicht ? Uebersicht(diagnose_, graph_.AnzKanten) : AlsText(text),
                               knoten_, kanten_, uebersicht));
    }
    update();
}

// The search names each step by its two letters only. Parallel edges are interchangeable,
// so each step takes an unused edge between its letters, the highest index first.
void GraphZeichnung::OrdneKreisZu(const TWeg& weg) {
    kanteJeSchritt_.clear();
    vorwaerts_.clear();
    std::vector<bool> vergeben(graph_.AnzKanten);
    for (int s = 0; s < weg.Anzahl; ++s) {
        const TSchritt schritt = weg.Schritte[s];
        int gewaehlt = -1;
        for (int k = graph_.AnzKanten - 1; k >= 0 && gewaehlt < 0; --k) {
            const TKante kante = graph_.Kanten[k];
            const bool passt =
                std::minmax(kante.Anfang, kante.Ende) == std::minmax(schritt.Von, schritt.Nach);
            gewaehlt = !vergeben[k] && passt ? k : -1;
        }
        if (gewaehlt >= 0) {
            vergeben[gewaehlt] = true;
        }
        kanteJeSchritt_.push_back(gewaehlt);
        vorwaerts_.push_back(gewaehlt >= 0 && graph_.Kanten[gewaehlt].Anfang == schritt.Von);
    }
    start_ = weg.Anzahl > 0 ? diagnose_.IndexVon(weg.Schritte[0].Von) : -1;
}

void GraphZeichnung::Abspielen() {
    const auto schritte = static_cast<int>(kanteJeSchritt_.size());
    if (markierung_ != Markierung::Kreis || schritte == 0) {
        return;
    }
    animation_->stop();
    animation_->setStartValue(0.0);
    animation_->setEndValue(static_cast<double>(schritte));
    animation_->setDuration(schritte * ZeitJeSchritt);
    animation_->start();
}

QString GraphZeichnung::textzeile() const {
    return textzeile_->text();
}

void GraphZeichnung::ZeigeText(const QString& text) {
    grundtext_ = text;
    Neuordnen();
}

QSize GraphZeichnung::minimumSizeHint() const {
    return {0, 0};  // the window's designed size leaves the drawing no room at all
}

QSize GraphZeichnung::sizeHint() const {
    return {320, 330};
}

bool GraphZeichnung::NummernFehlen() const {
    return markierung_ == Markierung::Kreis &&
           std::any_of(lage_.Kanten.begin(), lage_.Kanten.end(),
                       [](const Kantenlage& k) { return !k.NummerPasst; });
}

// Lays out the text line and the drawing. Whether all step numbers fit depends on the
// room, so the text line's hint about it can change the room once more; the hint only
// ever takes room away, so the second pass settles it.
void GraphZeichnung::Neuordnen() {
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        const QString text = NummernFehlen() ? grundtext_ + u' ' + NummernHinweis() : grundtext_;
        if (durchgang == 1 && text == textzeile_->text()) {
            break;
        }
        textzeile_->setText(text);
        setAccessibleDescription(text);
        const int breite = std::max(0, width() - 2 * static_cast<int>(Abstand));
        const int mindestens = MindestZeilen * textzeile_->fontMetrics().lineSpacing();
        const int hoehe = std::min(std::max(textzeile_->heightForWidth(breite), mindestens),
                                   std::max(0, height() / 2));
        textzeile_->setGeometry(static_cast<int>(Abstand),
                                height() - static_cast<int>(Abstand) - hoehe, breite, hoehe);
        lage_ = LegeZeichnung(eingabe_.Knoten, eingabe_.Kanten, Leinwand(size(), hoehe));
    }
    update();
}

void GraphZeichnung::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Neuordnen();
}

void GraphZeichnung::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::PaletteChange) {
        Neuordnen();
    }
}

void GraphZeichnung::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && markierung_ == Markierung::Kreis) {
        Abspielen();
    }
    QWidget::mousePressEvent(event);
}

void GraphZeichnung::paintEvent(QPaintEvent*) {
    Bildinhalt inhalt;
    for (const Knotenbefund& k : diagnose_.Knoten) {
        inhalt.Beschriftungen.push_back(AlsText(Sichtbar(k.Name)));
    }
    inhalt.Verblasst = !lesung_.Ok();
    if (markierung_ == Markierung::Pruefung) {
        for (const Knotenbefund& k : diagnose_.Knoten) {
            inhalt.Grade.push_back(k.Grad);
        }
        for (const int teil : diagnose_.TeilDerKante) {
            inhalt.Abseits.push_back(teil != diagnose_.GroesstesTeil);
        }
    } else if (markierung_ == Markierung::Kreis) {
        inhalt.KanteJeSchritt = kanteJeSchritt_;
        inhalt.Vorwaerts = vorwaerts_;
        inhalt.Start = start_;
        inhalt.Fortschritt = animation_->state() == QAbstractAnimation::Stopped
                                 ? static_cast<double>(kanteJeSchritt_.size())
                                 : animation_->currentValue().toDouble();
    }
    QPainter maler(this);
    Male(maler, Leinwand(size(), textzeile_->height()), lage_, inhalt, Farben::Aus(palette()),
         font());
}
