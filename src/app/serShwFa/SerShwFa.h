#pragma once
#include "app/kit/SerTrn.h"

namespace serShwFa {

// The Persian translation results (Persian interface).
class SerShwFa : public kit::SerTrn {
    Q_OBJECT
protected:
    QString& query() const override;
    QStringList& lines() const override;
    QString linesFile() const override;
    QList<unsigned>& results() const override;
    void search(const QStringList& terms) const override;
    unsigned* pageField() const override;
    void styleRow(TextField* t) const override;
};

}
