#pragma once
// The search rules as plain substring tests over the line tables, line by line, with nothing
// held between calls: the reference that the engine's answers are compared with.
#include "ast/Dta.h"
#include "ast/Ser.h"
#include "plat/Txt.h"
#include <QFile>
#include <QList>
#include <QPair>
#include <QStringList>

namespace Plain {
inline bool holds(const QString& line, const QStringList& terms)
{
    if (terms.isEmpty())
        return false;
    for (const QString& t : terms)
        if (!line.contains(t))
            return false;
    return true;
}

// Every Arabic hit as the engine lists it: the verse id plus one.
inline QList<unsigned> ser(const QStringList& terms)
{
    QList<unsigned> out;
    for (int i = 1; i <= int(Ser::qrnTtlVer) && i < Dta::qrnSerAry.size(); ++i)
        if (holds(Dta::qrnSerAry[i], terms))
            out.append(unsigned(i) + 1);
    return out;
}

// A plain table: line N-1 is verse N.
inline QList<unsigned> serTr(const QStringList& tbl, const QStringList& terms)
{
    QList<unsigned> out;
    for (int i = 0; i < int(Ser::qrnTtlVer) && i < tbl.size(); ++i)
        if (holds(tbl[i], terms))
            out.append(unsigned(i) + 1);
    return out;
}

inline QPair<QList<unsigned>, QStringList> serRut(const QStringList& terms)
{
    QPair<QList<unsigned>, QStringList> out;
    for (int i = 1; i <= int(Ser::qrnTtlVer) && i < Dta::qrnSerAry.size(); ++i)
        for (const QString& t : terms)
            if (Dta::qrnSerAry[i].contains(t)) {
                out.first.append(unsigned(i) + 1);
                out.second.append(t);
                break;
            }
    return out;
}

// The smart list for word w of verse id.
inline QPair<QList<unsigned>, QList<int>> serInt(unsigned id, unsigned w)
{
    QList<unsigned> ids;
    QList<int> idx;
    if (id < 1 || id > Ser::qrnTtlVer || int(id) >= Dta::qrnRutAry.size())
        return {};
    const QStringList roots = Dta::qrnRutAry[int(id)].split(' ');
    if (w < 1 || w > unsigned(roots.size()))
        return {};
    const QString rut = roots[int(w) - 1];
    for (int i = 1; i <= int(Ser::qrnTtlVer) && i < Dta::qrnRutAry.size(); ++i) {
        const int q = int(Dta::qrnRutAry[i].indexOf(rut));
        if (q >= 0) {
            ids.append(unsigned(i));
            idx.append(q);
        }
    }
    const Ser::Chain c = Ser::getChain(int(roots.size()), int(w));
    const QStringList chain = roots.mid(c.first - 1, c.len);
    int az = 0;
    for (const Ser::Probe& p : Ser::getProbes(c.len, c.p)) {
        const QString probe = chain.mid(p.at, p.len).join(' ');
        QList<unsigned> mi, ri;
        QList<int> mx, rx;
        for (int k = az; k < ids.size(); ++k) {
            const QString& l = Dta::qrnRutAry[int(ids[k])];
            const int q = int(l.indexOf(probe));
            if (q >= 0) {
                mi.append(ids[k]);
                mx.append(int(l.indexOf(rut, q)));
            } else {
                ri.append(ids[k]);
                rx.append(idx[k]);
            }
        }
        ids = ids.mid(0, az) + mi + ri;
        idx = idx.mid(0, az) + mx + rx;
        az += int(mi.size());
    }
    return {ids, idx};
}

// A file of the data set the build made.
inline QStringList realLines(const QString& name)
{
    QFile f(QStringLiteral(QV_BINARY_DIR "/dta/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return Txt::utf8(f.readAll()).split('\n');
}
}
