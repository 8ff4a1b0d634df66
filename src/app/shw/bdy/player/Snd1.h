#pragma once
#include "app/shw/bdy/player/SndTgl.h"

namespace shw {

// The first quick kind toggle: the recitation, or the summary while the recitation is chosen.
class Snd1 : public SndTgl {
    Q_OBJECT
public:
    using SndTgl::SndTgl;
    QString target(const QString& chosen) const override;
};

}
