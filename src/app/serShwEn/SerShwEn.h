#pragma once
#include "app/kit/SerTrn.h"

namespace serShwEn {

// The English translation results (English interface).
class SerShwEn : public kit::SerTrn {
    Q_OBJECT
protected:
    QString& query() const override;
    QStringList& lines() const override;
    QString linesFile() const override;
    QList<unsigned>& results() const override;
    void search(const QStringList& terms) const override;
    unsigned* pageField() const override;
    void styleRow(TextField* t) const override;
    qreal rowSize() const override { return 30; }
};

}
