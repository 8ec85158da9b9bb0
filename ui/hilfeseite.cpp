// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 Eulerkreis contributors
#include "ui/hilfeseite.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFile>
#include <QFont>
#include <QFontDatabase>
#include <QImageReader>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextLayout>
#include <QUrl>
#include <algorithm>
#include <utility>

#include "ui/texte.h"

namespace eulerkreis::ui {

namespace {

// The text interface over the document's own positions, so that the caret Qt reports and
// the offsets Orca asks for agree; only the strings handed out are written for the ear.
class HilfeZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit HilfeZugang(Hilfeseite* seite) : QAccessibleWidget(seite, QAccessible::EditableText) {}

    // The class has two bases, so the cast is what gives the address of the text interface part;
    // `this` handed out as a bare void* would point at the other base.
    void* interface_cast(QAccessible::InterfaceType art) override {
        if (art == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(art);
    }
    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State zustand = QAccessibleWidget::state();
        zustand.readOnly = true;
        zustand.multiLine = true;
        zustand.selectableText = true;
        return zustand;
    }
    // The page's value is its whole text as spoken; the other kinds, such as name or description,
    // stay with Qt's widget interface.
    [[nodiscard]] QString text(QAccessible::Text art) const override {
        if (art == QAccessible::Value) {
            return Seite()->FuersOhr(0, characterCount());
        }
        return QAccessibleWidget::text(art);
    }

    // QAccessibleTextInterface
    void selection(int index, int* anfang, int* ende) const override {
        // A text cursor has at most one selection, so only index 0 can give a range; any other
        // index, or no selection, gives 0 and 0.
        const QTextCursor zeiger = Seite()->textCursor();
        *anfang = *ende = 0;
        if (index == 0 && zeiger.hasSelection()) {
            *anfang = zeiger.selectionStart();
            *ende = zeiger.selectionEnd();
        }
    }
    [[nodiscard]] int selectionCount() const override {
        return Seite()->textCursor().hasSelection() ? 1 : 0;
    }
    // There is one selection at most, so adding one replaces what was selected.
    void addSelection(int anfang, int ende) override { setSelection(0, anfang, ende); }
    void removeSelection(int) override {
        // textCursor() gives a copy: the change reaches the page only when the cursor is set
        // again.
        QTextCursor zeiger = Seite()->textCursor();
        zeiger.clearSelection();
        Seite()->setTextCursor(zeiger);
    }
    void setSelection(int, int anfang, int ende) override {
        QTextCursor zeiger = Seite()->textCursor();
        // The anchor goes to `anfang` and the caret to `ende`, so the caret ends up at `ende`. A
        // negative value stands for the page's caret, which does not move until setTextCursor.
        zeiger.setPosition(Begrenzt(anfang));
        zeiger.setPosition(Begrenzt(ende), QTextCursor::KeepAnchor);
        Seite()->setTextCursor(zeiger);
    }
    [[nodiscard]] int cursorPosition() const override { return Seite()->textCursor().position(); }
    void setCursorPosition(int stelle) override {
        QTextCursor zeiger = Seite()->textCursor();
        zeiger.setPosition(Begrenzt(stelle));
        Seite()->setTextCursor(zeiger);
    }
    [[nodiscard]] QString text(int anfang, int ende) const override {
        return Seite()->FuersOhr(Begrenzt(anfang), Begrenzt(ende));
    }
    [[nodiscard]] QString textBeforeOffset(int stelle, QAccessible::TextBoundaryType art,
                                           int* anfang, int* ende) const override {
        // The piece before is the one holding the position just left of the current piece. By
        // characters, 5 lies in [5, 6), so position 4 gives [4, 5). A current piece that starts at
        // 0 has none before it: empty text with 0 and 0.
        const auto [a, e] = Grenzen(Begrenzt(stelle), art);
        if (a == 0) {
            *anfang = *ende = 0;
            return {};
        }
        return Stueck(Grenzen(a - 1, art), anfang, ende);
    }
    [[nodiscard]] QString textAfterOffset(int stelle, QAccessible::TextBoundaryType art,
                                          int* anfang, int* ende) const override {
        // The end of a piece is exclusive and so already the first position of the next: by
        // characters, 5 lies in [5, 6), and 6 gives [6, 7). At the end of the text the answer is
        // empty, with both offsets there.
        const auto [a, e] = Grenzen(Begrenzt(stelle), art);
        if (e >= characterCount()) {
            *anfang = *ende = characterCount();
            return {};
        }
        return Stueck(Grenzen(e, art), anfang, ende);
    }
    [[nodiscard]] QString textAtOffset(int stelle, QAccessible::TextBoundaryType art, int* anfang,
                                       int* ende) const override {
        return Stueck(Grenzen(Begrenzt(stelle), art), anfang, ende);
    }
    [[nodiscard]] int characterCount() const override {
        return Seite()->document()->characterCount() - 1;  // without the closing separator
    }
    [[nodiscard]] QRect characterRect(int stelle) const override {
        // A cursor of its own on the document, so that asking for a place does not move the
        // reader's caret.
        QTextCursor zeiger(Seite()->document());
        zeiger.setPosition(Begrenzt(stelle));
        const QRect ort = Seite()->cursorRect(zeiger);
        // cursorRect counts from the viewport, accessibility from the screen; offsetAtPoint maps
        // the other way.
        return {Seite()->viewport()->mapToGlobal(ort.topLeft()), ort.size()};
    }
    [[nodiscard]] int offsetAtPoint(const QPoint& punkt) const override {
        return Seite()->cursorForPosition(Seite()->viewport()->mapFromGlobal(punkt)).position();
    }
    // ensureCursorVisible follows the page's own caret, so the piece is selected first; the
    // earlier selection is lost.
    void scrollToSubstring(int anfang, int ende) override {
        setSelection(0, anfang, ende);
        Seite()->ensureCursorVisible();
    }
    // No formatting is reported, for a range of one character; at the end of the text the range is
    // empty.
    [[nodiscard]] QString attributes(int stelle, int* anfang, int* ende) const override {
        *anfang = Begrenzt(stelle);
        *ende = std::min(*anfang + 1, characterCount());
        return {};
    }

private:
    // The cast holds because Fabrik creates this interface for a Hilfeseite only.
    [[nodiscard]] Hilfeseite* Seite() const { return static_cast<Hilfeseite*>(widget()); }
    // Orca asks for offsets at and past the end, and -1 for the caret: a position inside.
    [[nodiscard]] int Begrenzt(int stelle) const {
        return stelle < 0 ? cursorPosition() : std::min(stelle, characterCount());
    }
    // The offsets are document positions, not lengths of the string: a picture takes one position
    // but is spoken as several characters.
    QString Stueck(std::pair<int, int> grenzen, int* anfang, int* ende) const {
        *anfang = grenzen.first;
        *ende = grenzen.second;
        return Seite()->FuersOhr(grenzen.first, grenzen.second);
    }
    // The piece of the given kind around `stelle`, in document positions.
    [[nodiscard]] std::pair<int, int> Grenzen(int stelle, QAccessible::TextBoundaryType art) const {
        // Each range is half open and must end no later than `anzahl`. Callers pass a position
        // already inside the text.
        const QTextDocument& dokument = *Seite()->document();
        const int anzahl = characterCount();
        switch (art) {
            case QAccessible::CharBoundary:
                return {stelle, std::min(stelle + 1, anzahl)};
            case QAccessible::NoBoundary:
                return {0, anzahl};
            case QAccessible::ParagraphBoundary:
            case QAccessible::LineBoundary: {
                const QTextBlock absatz = dokument.findBlock(stelle);
                const int beginn = absatz.position();
                // In "ab" and "cd" as two paragraphs, with 5 characters counted, the first is [0,
                // 3) with its separator; the second would end at 6 and is cut to 5, as the closing
                // separator does not count.
                const int schluss = beginn + absatz.length();  // with its separator
                const QTextLayout* satz = absatz.layout();
                // A paragraph without laid-out lines is given whole, as there is no line to find
                // in it.
                if (art == QAccessible::ParagraphBoundary || !satz || satz->lineCount() == 0) {
                    return {beginn, std::min(schluss, anzahl)};
                }
                // The layout counts from the start of its paragraph, hence the subtraction here
                // and the addition below.
                QTextLine zeile = satz->lineForTextPosition(stelle - beginn);
                if (!zeile.isValid()) {
                    zeile = satz->lineAt(satz->lineCount() - 1);
                }
                const int von = beginn + zeile.textStart();
                // The last line takes the separator too, so that lines follow each other without a
                // gap and textAfterOffset can step on from each end. A paragraph at 10 with 30
                // characters, broken after 18, gives [10, 28) and [28, 41).
                const bool letzte = zeile.lineNumber() == satz->lineCount() - 1;
                return {von, std::min(letzte ? schluss : von + zeile.textLength(), anzahl)};
            }
            case QAccessible::WordBoundary:
            case QAccessible::SentenceBoundary: {
                // The plain text has one character for each document position, a picture included,
                // so the finder's positions serve as document positions.
                const QString text = dokument.toPlainText();
                QTextBoundaryFinder finder(art == QAccessible::WordBoundary
                                               ? QTextBoundaryFinder::Word
                                               : QTextBoundaryFinder::Sentence,
                                           text);
                finder.setPosition(stelle);
                // On a boundary the piece starts right here; otherwise the search goes back, which
                // moves the finder, so it is set again before looking forward. A search that finds
                // nothing gives -1, turned into the start or the end of the text.
                const int von = finder.isAtBoundary() ? stelle : finder.toPreviousBoundary();
                finder.setPosition(stelle);
                const int bis = finder.toNextBoundary();
                return {std::max(von, 0), bis < 0 ? anzahl : bis};
            }
        }
        return {stelle, stelle};
    }
};

// Qt asks with the class name from the meta object, namespace included: if the class is renamed,
// this string must follow, or Qt's own interface is used. nullptr leaves other classes to other
// factories.
QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("eulerkreis::ui::Hilfeseite")) {
        return new HilfeZugang(static_cast<Hilfeseite*>(objekt));
    }
    return nullptr;
}

}  // namespace

Hilfeseite::Hilfeseite(const QString& quelle, QWidget* parent) : QTextBrowser(parent) {
    // A static local runs this once for the program, however many help pages are opened.
    static const bool installiert = [] {
        QAccessible::installFactory(Fabrik);
        return true;
    }();
    (void)installiert;
    setObjectName(QStringLiteral("Hilfe"));
    // A page to read at length: the desktop's font, not the form's 8 points, and at least 10.
    QFont schrift = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    // A font sized in pixels reports -1 points and gets 10 as well; 9 becomes 10, 11 stays.
    schrift.setPointSizeF(std::max(schrift.pointSizeF(), 10.0));
    setFont(schrift);
    setOpenExternalLinks(true);
    // A caret that the arrows move line by line, so that a screen reader reads each.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // The document keeps no alt text: each picture's is read from the page itself.
    const QUrl ort(quelle);
    // QFile and QImageReader want a resource as ":/path", while setSource takes the "qrc:/path"
    // URL.
    const auto datei = [](const QUrl& url) {
        return url.scheme() == QLatin1String("qrc") ? u':' + url.path() : url.toLocalFile();
    };
    QFile seite(datei(ort));
    // If the page cannot be read here, no alt texts are known and FuersOhr falls back to each
    // picture's source.
    if (seite.open(QIODevice::ReadOnly)) {
        // Matches only double-quoted attributes with src before alt; a picture written otherwise
        // is spoken by its source and does not count for the width.
        static const QRegularExpression bild(
            QStringLiteral("<img\\s[^>]*src=\"([^\"]+)\"[^>]*alt=\"([^\"]*)\""));
        const QString html = QString::fromUtf8(seite.readAll());
        for (auto treffer = bild.globalMatch(html); treffer.hasNext();) {
            const auto t = treffer.next();
            // The key is the source as the page writes it, not resolved, because FuersOhr looks it
            // up by the image format's name.
            bildtexte_.insert(t.captured(1), t.captured(2));
            // Read for its size only: the page shows each picture as large as it is.
            const QImageReader leser(datei(ort.resolved(QUrl(t.captured(1)))));
            // An unreadable picture has the width -1 and changes nothing.
            breitestesBild_ = std::max(breitestesBild_, leser.size().width());
        }
    }
    setSource(ort);
    // Room around the text, as a printed page has it.
    document()->setDocumentMargin(Seitenrand);
}

// As wide as the widest picture with the margins and a scroll bar, as high as a page;
// never larger than the screen.
QSize Hilfeseite::sizeHint() const {
    const int rahmen = 2 * frameWidth();
    const int leiste = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // A widest picture of 700 gives 700 + 36 = 736, one of 400 gives 436 and so the least width,
    // 560; frame and scroll bar are added to either.
    QSize groesse(std::max(breitestesBild_ + 2 * Seitenrand, 560) + rahmen + leiste, 720);
    if (const QScreen* schirm = screen()) {
        groesse = groesse.boundedTo(schirm->availableSize() * 0.9);
    }
    return groesse;
}

// Walks the positions one by one; an empty or reversed range gives an empty text. Apart from
// pictures each position gives exactly one character.
QString Hilfeseite::FuersOhr(int von, int bis) const {
    QString text;
    QTextCursor zeiger(document());
    for (int stelle = von; stelle < bis; ++stelle) {
        const QChar zeichen = document()->characterAt(stelle);
        if (zeichen == QChar::ObjectReplacementCharacter) {
            // A cursor's charFormat is that of the character before it, so it must stand behind
            // the picture to get the picture's format.
            zeiger.setPosition(stelle + 1);
            const QTextCharFormat format = zeiger.charFormat();
            const QString name = format.isImageFormat() ? format.toImageFormat().name() : QString();
            // Without an entry the source itself is passed on; an alt text that is present but
            // empty stays empty.
            text += texte::Bild(bildtexte_.value(name, name));
        } else if (zeichen == QChar::ParagraphSeparator || zeichen == QChar::LineSeparator) {
            text += u'\n';
        } else if (zeichen == QChar::Nbsp || zeichen == QChar(0x201E) || zeichen == QChar(0x201C) ||
                   zeichen == QChar(0x201D) || zeichen == QChar(0x201A) ||
                   zeichen == QChar(0x2018)) {
            // A quotation mark, German „…“ or English “…”, is a pause, not a word; the length
            // stays, which Orca relies on.
            text += u' ';
        } else {
            text += zeichen;
        }
    }
    return text;
}

}  // namespace eulerkreis::ui
