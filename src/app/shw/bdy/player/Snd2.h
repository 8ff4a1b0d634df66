#pragma once
#include "app/shw/bdy/player/SndTgl.h"

namespace shw {

// The second quick kind toggle: the complete commentary, or the summary while the complete
// commentary is chosen.
class Snd2 : public SndTgl {
    Q_OBJECT
public:
    using SndTgl::SndTgl;
    QString target(const QString& chosen) const override;
};

}
