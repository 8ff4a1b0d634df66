#pragma once
#include "plat/Clip.h"

// The loading cover shown between two screens, in the look of the interface language.
class Loading : public Clip {
    Q_OBJECT
public:
    explicit Loading(QGraphicsItem* parent = nullptr);
    void show();
    void hide();
};
