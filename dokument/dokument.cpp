// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "dokument/dokument.h"

#include <QFile>
#include <QFileInfo>
#include <QPlainTextDocumentLayout>
#include <cmath>

#include "dokument/eintraege.h"
#include "dokument/texte.h"
#include "dokument/zeilen.h"

namespace eulerkreis::dokument {

namespace {

// Without the empty piece after a final line break, as a file keeps the lines.
Zeilen OhneLetztesStueck(Zeilen zeilen) {
    if (!zeilen.empty() && zeilen.back().empty()) {
        zeilen.pop_back();
    }
    return zeilen;
}

// A file keeps places to four decimals; so does the document, so that what is shown is
// what opens again.
Orte AufVierStellen(const Orte& orte) {
    Orte gerundet;
    for (const auto& [b, p] : orte) {
        gerundet[b] = {std::round(p.x() * 1e4) / 1e4, std::round(p.y() * 1e4) / 1e4};
    }
    return gerundet;
}

// The reading takes its capacity and one line beyond; more need not be read.
constexpr int KnotenZeilen = MaxKnoten + 1;
constexpr int KantenZeilen = MaxKanten + 1;

bool GleicheUmbrueche(const Umbrueche& a, const Umbrueche& b) {
    return a.Knoten == b.Knoten && a.Kanten == b.Kanten;
}

QString AlsText(const Zeilen& zeilen) {
    QString text;
    for (const auto& z : zeilen) {
        text += AlsZeichenkette(z) + u'\n';
    }
    return text;
}

}  // namespace

Dokument::Dokument(QObject* parent) : QObject(parent), gelesen_(std::make_shared<const Lesung>()) {
    for (Liste liste : {Liste::Knoten, Liste::Kanten}) {
        QTextDocument& text = Text(liste);
        // The lists are QPlainTextEdits, which show only documents of this layout.
        text.setDocumentLayout(new QPlainTextDocumentLayout(&text));
        connect(&text, &QTextDocument::undoCommandAdded, this,
                [this, liste] { TextBearbeitet(liste); });
        connect(&text, &QTextDocument::contentsChanged, this, &Dokument::TextGeaendert);
    }
    // Typing changes the text (a typed key may join the last entry, so no entry tells), an
    // entry of places changes the places: each is told once.
    connect(this, &Dokument::OrteGeaendert, this, &Dokument::ZustandGeaendert);
    gespeichert_ = Inhalt();
}

Dokument::~Dokument() {
    // The entries undo into the text documents; none may outlive them, and nothing said on
    // the way out reaches a document half destroyed.
    verlauf_.disconnect();
    knoten_.disconnect();
    kanten_.disconnect();
    verlauf_.clear();
}

void Dokument::TextGeaendert() {
    if (!lesenAufgeschoben_) {
        Lies();
    }
    Q_EMIT ZustandGeaendert();
}

const std::shared_ptr<const Lesung>& Dokument::Lies() {
    Umbrueche umbrueche;
    Zeilen knoten = ZeilenWieAngezeigt(knoten_, KnotenZeilen, &umbrueche.Knoten);
    Zeilen kanten = ZeilenWieAngezeigt(kanten_, KantenZeilen, &umbrueche.Kanten);
    if (!gelesen_->GleicheZeilen(knoten, kanten, pfeile_) ||
        !GleicheUmbrueche(gelesen_->Umbrochen(), umbrueche)) {
        gelesen_ = std::make_shared<const Lesung>(std::move(knoten), std::move(kanten), umbrueche,
                                                  gelesen_.get(), pfeile_);
        ++lesungen_;
        Q_EMIT NeuGelesen();
    }
    return gelesen_;
}

QTextDocument& Dokument::Text(Liste liste) const {
    return const_cast<QTextDocument&>(liste == Liste::Knoten ? knoten_ : kanten_);
}

void Dokument::Beginne(const QString& knoten, const QString& kanten) {
    lesenAufgeschoben_ = true;
    knoten_.setPlainText(knoten);
    kanten_.setPlainText(kanten);
    lesenAufgeschoben_ = false;
    Lies();
    verlauf_.clear();
    gespeichert_ = Inhalt();
    Q_EMIT ZustandGeaendert();
}

void Dokument::TextBearbeitet(Liste liste) {
    if (imSchritt_) {
        // Part of a step of ours, inside its macro.
        verlauf_.push(new TextEintrag(Text(liste), {}));
        return;
    }
    verlauf_.push(new TextEintrag(Text(liste), texte::Tippen(liste)));
    Text(liste == Liste::Knoten ? Liste::Kanten : Liste::Knoten).setModified(false);
}

void Dokument::TrenneTippen() {
    // A text document joins typed characters to its last edit only while it is modified.
    knoten_.setModified(false);
    kanten_.setModified(false);
}

bool Dokument::Bearbeite(const QString& name, const std::vector<Zeilenaenderung>& aenderungen,
                         const dokument::Orte& neueOrte) {
    const dokument::Orte orte = AufVierStellen(neueOrte);
    // Worked out on the lines first: a step that changes nothing leaves no empty step.
    const Zeilen knotenVorher = LogischeZeilen(knoten_);
    const Zeilen kantenVorher = LogischeZeilen(kanten_);
    Zeilen knoten = knotenVorher;
    Zeilen kanten = kantenVorher;
    eulerkreis::WendeAn(aenderungen, knoten, kanten);
    if (knoten == knotenVorher && kanten == kantenVorher && orte == orte_) {
        return false;
    }
    const dokument::Orte alteOrte = orte_;
    verlauf_.beginMacro(name);
    imSchritt_ = true;
    lesenAufgeschoben_ = true;
    WendeAn(aenderungen, Liste::Knoten, knoten_);
    WendeAn(aenderungen, Liste::Kanten, kanten_);
    lesenAufgeschoben_ = false;
    imSchritt_ = false;
    Lies();
    if (orte != orte_) {
        verlauf_.push(new OrteEintrag(*this, alteOrte, orte));
    }
    verlauf_.endMacro();
    TrenneTippen();
    inGebrauch_ = true;
    Q_EMIT ZustandGeaendert();
    return true;
}

bool Dokument::Verschiebe(const QString& name, const dokument::Orte& neueOrte, int lauf) {
    const dokument::Orte orte = AufVierStellen(neueOrte);
    if (orte == orte_) {
        return false;
    }
    auto* eintrag = new OrteEintrag(*this, orte_, orte);
    eintrag->setText(name);
    eintrag->SetzeLauf(lauf);
    verlauf_.push(eintrag);
    TrenneTippen();
    inGebrauch_ = true;
    Q_EMIT ZustandGeaendert();
    return true;
}

bool Dokument::SetzePfeile(bool pfeile) {
    if (pfeile == pfeile_) {
        return false;
    }
    verlauf_.push(new PfeileEintrag(*this, pfeile, texte::Einbahnstrassen(pfeile)));
    TrenneTippen();
    inGebrauch_ = true;
    Q_EMIT ZustandGeaendert();
    return true;
}

void Dokument::StellePfeile(bool pfeile) {
    if (pfeile_ != pfeile) {
        pfeile_ = pfeile;
        Lies();
        Q_EMIT ZustandGeaendert();
    }
}

void Dokument::StelleOrte(const dokument::Orte& orte) {
    if (orte_ != orte) {
        orte_ = orte;
        Q_EMIT OrteGeaendert();
    }
}

void Dokument::Lade(const Dateiinhalt& inhalt, const QByteArray& datei, const Dateistand& stand) {
    verlauf_.clear();
    // Setting the text resets the text documents' own history.
    lesenAufgeschoben_ = true;
    pfeile_ = inhalt.Pfeile;
    knoten_.setPlainText(AlsText(inhalt.Knoten));
    kanten_.setPlainText(AlsText(inhalt.Kanten));
    lesenAufgeschoben_ = false;
    Lies();
    orte_.clear();
    for (const Ort& l : inhalt.Orte) {
        orte_[l.Knoten] = {l.X, l.Y};
    }
    herkunft_ = inhalt;
    datei_ = datei;
    stand_ = stand;
    inGebrauch_ = true;
    gespeichert_ = Inhalt();
    Q_EMIT OrteGeaendert();
    Q_EMIT Ersetzt();
    Q_EMIT ZustandGeaendert();
}

void Dokument::Neu() {
    Lade({});
}

void Dokument::Gespeichert(const QByteArray& datei, const Dateistand& stand) {
    datei_ = datei;
    stand_ = stand;
    inGebrauch_ = true;
    gespeichert_ = Inhalt();
    herkunft_ = gespeichert_;
    Q_EMIT ZustandGeaendert();
}

Dateiinhalt Dokument::Inhalt() const {
    Dateiinhalt inhalt = herkunft_;
    inhalt.Knoten = OhneLetztesStueck(LogischeZeilen(knoten_));
    inhalt.Kanten = OhneLetztesStueck(LogischeZeilen(kanten_));
    inhalt.Pfeile = pfeile_;
    inhalt.Orte.clear();
    for (const auto& [b, p] : orte_) {
        inhalt.Orte.push_back({b, p.x(), p.y()});
    }
    return inhalt;
}

QString Dokument::Pfad() const {
    return QFile::decodeName(datei_);
}

bool Dokument::Geaendert() const {
    return Inhalt() != gespeichert_;
}

QString Dokument::Titel() const {
    const QString titel = Dateititel();
    return pfeile_ ? texte::MitPfeilen(titel) : titel;
}

QString Dokument::Dateititel() const {
    if (!inGebrauch_) {
        return texte::Programm();
    }
    if (datei_.isEmpty()) {
        return texte::Fenstertitel(texte::Unbenannt());
    }
    QString name;
    for (const QChar c : QFileInfo(Pfad()).fileName()) {
        const auto art = c.category();
        if (art == QChar::Other_Control) {
            // The control pictures of U+2400 for C0 and DEL, the replacement sign else.
            name += c.unicode() < 0x20    ? QChar(0x2400 + c.unicode())
                    : c.unicode() == 0x7F ? QChar(0x2421)
                                          : QChar(QChar::ReplacementCharacter);
        } else if (art == QChar::Other_Format || c == QChar::LineSeparator ||
                   c == QChar::ParagraphSeparator) {
            name += QChar(QChar::ReplacementCharacter);
        } else {
            name += c;
        }
    }
    // The window's title shows "[*]" where it holds "[*][*]", and takes a lone one for the
    // mark of changes not saved.
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    return texte::Fenstertitel(name);
}

}  // namespace eulerkreis::dokument
