/*
 * Holds the note's shared static state; reset() repeats the start values given here, so the two
 * lists must agree.
 */
#include "ast/StgTxt.h"

QString StgTxt::txt;
QWidget* StgTxt::txtFld = nullptr;
QString StgTxt::txtDir = StgTxt::Dir_Center;
unsigned StgTxt::defSiz = 34;
QString StgTxt::fntSiz = QStringLiteral("S3");
unsigned StgTxt::fntSizDgt = 34;

void StgTxt::reset()
{
    txt.clear();
    txtFld = nullptr;
    txtDir = Dir_Center;
    defSiz = 34;
    fntSiz = QStringLiteral("S3");
    fntSizDgt = 34;
}
