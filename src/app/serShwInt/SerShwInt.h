#pragma once
#include "app/kit/SerFrm.h"

namespace serShwInt {

// The smart-search results for the word double-tapped in the reader: every verse that holds
// the word's root, the verses sharing the longest chain of the roots around it first, each
// shown as the vowelled verse with the one word that carries the root in green. A double tap
// copies a row; Root opens the tapped word's root; Back returns to the verse the screen was
// opened from, leaving no Arabic text results in the history.
class SerShwInt : public kit::SerFrm {
    Q_OBJECT
public:
    // The range of the label of word k (from 1) of the vowelled line: the word alone, without
    // the spaces round it; none when the line has no word k.
    static Marks wordMarks(const QString& ful, int prefixLen, int k);
    // The word (from 1) of a root line that holds the character position q.
    static int wordAt(const QString& rutLine, int q);

protected:
    QList<Need> needs() override;
    bool dataPresent() const override;
    void prepare() override;
    int resultCount() const override;
    unsigned verseAt(int index) const override;
    unsigned* pageField() const override;
    QString rowText(unsigned verId) const override;
    void styleRow(TextField* t) const override;
    Marks marks(unsigned verId, const QString& label, int prefixLen) const override;
    bool copies() const override { return true; }
    QString copyNotice() const override;
    int copyCut() const override { return int(TAIL.size()); }
    bool rootShown() const override { return rutOk; }
    void beforeRoot() override;
    void beforeBack() override;

private:
    bool rutOk = false; // the tapped word's root is in the root dictionary
};

}
