/*
 * Queues the read on the event loop, so a caller may still subscribe after load returns; the
 * result is stored before the report goes out.
 */
#include "ast/Lod.h"
#include "ast/Dta.h"
#include "ast/Evt.h"
#include <QCoreApplication>

QString Lod::txtData;
Xml Lod::xmlData;

void Lod::reset()
{
    txtData.clear();
    xmlData = Xml();
}

void Lod::load(const QString& name)
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [name] {
        if (name.right(3) == QLatin1String("txt"))
            txtData = Dta::readTxt(name);
        else
            xmlData = Dta::readXml(name);
        Evt::send(Evt::LOD_EVENT, LOD_COMPLETE);
    }, Qt::QueuedConnection);
}
