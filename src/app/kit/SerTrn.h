#pragma once
#include "app/kit/SerFrm.h"

namespace kit {

// The translation results, one screen per translation: every verse whose search line holds
// every term, found whole at each creation; every occurrence of each term is green, found as
// a plain substring over the whole label, a new occurrence searched from the end of the last
// one; the row centres on the first occurrence of the longest term. Select first switches the
// reader to the translation alone.
class SerTrn : public SerFrm {
    Q_OBJECT
public:
    // The marks of a label for the terms (longest first).
    static Marks substringMarks(const QString& label, const QStringList& terms);

protected:
    // The screen's query, its search lines, its result list and search.
    virtual QString& query() const = 0;
    virtual QStringList& lines() const = 0;
    virtual QString linesFile() const = 0;
    virtual QList<unsigned>& results() const = 0;
    virtual void search(const QStringList& terms) const = 0;

    QList<Need> needs() override;
    bool dataPresent() const override;
    void prepare() override;
    int resultCount() const override;
    unsigned verseAt(int index) const override;
    QString rowText(unsigned verId) const override;
    Marks marks(unsigned verId, const QString& label, int prefixLen) const override;
    void beforeSelect() override;
};

}
