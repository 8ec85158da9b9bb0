// One of the window's two lists: a plain text edit that refuses a paste or a drop which
// would make it larger than it can lay out without freezing the window.
#pragma once

#include <QPlainTextEdit>

class Listenfeld : public QPlainTextEdit {
    Q_OBJECT

public:
    // Laying out one long wrapped line takes Qt time that grows fast with its length; a
    // list of this size still follows at once, and no graph needs a tenth of it.
    static constexpr qsizetype MaxZeichen = 64 * 1024;

    explicit Listenfeld(QWidget* parent = nullptr);

Q_SIGNALS:
    // A paste or a drop was refused whole; the list and its undo are as they were.
    void ZuGrossAbgelehnt();

protected:
    void insertFromMimeData(const QMimeData* source) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Whether the list stays within MaxZeichen when `ersetzt` of its characters give way
    // to the text of `source`.
    [[nodiscard]] bool Passt(const QMimeData* source, qsizetype ersetzt) const;
};
