#include "app/AppHolders.h"
#include "app/App.h"
#include "app/Main.h"
#include "app/_maskInv/MaskInv.h"
#include "ast/Holders.h"

void AppHolders::resetAll()
{
    Holders::resetAll();
    App::reset();
    Main::reset();
    MaskInv::reset();
}
