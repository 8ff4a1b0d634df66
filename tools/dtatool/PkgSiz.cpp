/*
 * Shares an estimated total among the chapters by their length in characters, once the counts and
 * the texts are known to cover the same verses.
 */
#include "PkgSiz.h"
#include "Fail.h"
#include <algorithm>

namespace PkgSiz {

QByteArray table(const QList<int>& counts, const QStringList& verses, double verseKb)
{
    qsizetype all = 0;
    for (const QString& v : verses)
        all += v.size();
    int total = 0;
    for (int c : counts)
        total += c;
    if (total != verses.size() || all == 0)
        throw Fail(QStringLiteral("package sizes: verse texts and verse counts do not agree"));
    const double kbPerChar = verseKb * double(total) / double(all);
    QStringList out{QStringLiteral("0")};
    for (int c = 0, id = 0; c < counts.size(); ++c) {
        qsizetype chars = 0;
        for (int v = 0; v < counts[c]; ++v, ++id)
            chars += verses[id].size();
        // At 150 KB for an average verse, three average verses make 450 KB, written "0.4".
        const double mb = std::max(0.1, double(chars) * kbPerChar / 1024.0);
        out.append(QString::number(mb, 'f', 1));
    }
    return out.join('\n').toUtf8();
}

}
