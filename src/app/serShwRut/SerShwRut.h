#pragma once
#include "app/kit/SerFrm.h"

namespace serShwRut {

// The verses that hold one word form of a root, or any of the root's forms, asked for on the
// root screen; each row shows the vowelled verse with the first word equal to its matched
// form in green. The reader opens from here in its Arabic-only display; Back returns to the
// verse that was current when the screen was built.
class SerShwRut : public kit::SerFrm {
    Q_OBJECT
public:
    // The range of the label of the first word of the search line S equal to the matched term
    // (a form with a space on each side): that word of the row text F, its letters and marks
    // without the spaces round it; none when S does not hold the term.
    static Marks wordMarks(const QString& serLine, const QString& ful, int prefixLen, const QString& term);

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
    void beforeBack() override;
};

}
