#pragma once
#include "app/kit/SerFrm.h"

class TextField;

namespace serShw {

// The Arabic text results: the verses whose search form holds every term of the Arabic
// query, found ten more at each entry and each Next, each shown as the vowelled verse with the
// words that hold a term in green. A double tap copies a row; Root opens the root of the
// selected row's matching word. With no hit a note tells how letters were made alike.
class SerShw : public kit::SerFrm {
    Q_OBJECT
public:
    SerShw();
    // Words a term colours in one row at most; at the last the colouring of the row ends.
    static constexpr int MAX_WORDS = 101;
    // The matches of a verse's row: word ranges of the label and the centred word.
    static Marks wordMarks(const QString& serLine, const QString& fulText, int prefixLen, const QStringList& terms);

    TextField* tlfHlp = nullptr;

protected:
    QList<Need> needs() override;
    bool dataPresent() const override;
    void prepare() override;
    int resultCount() const override;
    unsigned verseAt(int index) const override;
    unsigned* pageField() const override;
    QString separator() const override { return QStringLiteral(" "); }
    QString rowText(unsigned verId) const override;
    void styleRow(TextField* t) const override;
    Marks marks(unsigned verId, const QString& label, int prefixLen) const override;
    bool copies() const override { return true; }
    QString copyNotice() const override;
    void rowSelected(unsigned verId) override;
    bool rootShown() const override;
    void fetchMore() override;
    void initialised() override;
    void update(bool withBody = true) override;
};

}
