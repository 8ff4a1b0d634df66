#include "ast/StgTxt.h"

QString StgTxt::txt;
QWidget* StgTxt::txtFld = nullptr;
QString StgTxt::txtDir = StgTxt::Dir_Center;
unsigned StgTxt::defSiz = 34;
QString StgTxt::fntSiz = QStringLiteral("S3");
unsigned StgTxt::fntSizDgt = 34;
