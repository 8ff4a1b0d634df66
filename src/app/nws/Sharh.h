#pragma once
#include "app/Prt.h"
#include "app/nws/NwsHtml.h"

class IOSScrollArea;
class TextField;

namespace nws {

// The news screen's body: the news text in a field 562 units wide that sizes its height to
// the text, in a holder that the touch scroll area drags up and down. Addresses in the text
// are links; a tap on one opens it in the system browser. Text in parentheses is coloured.
class Sharh : public Prt {
    Q_OBJECT
public:
    explicit Sharh(QGraphicsItem* parent = nullptr);
    void init() override;
    void update(bool withBody = true) override;
    void activate() override;
    void deactivate() override;

    // The vertical scale that undoes the stretch of the stage, so that the text keeps its
    // proportions.
    void reScale();
    void setText(const QString& html);
    // The body format, then the colouring of the parenthesised text.
    void format();
    void decorate();
    // The link at a point of the field's own coordinates; null when none.
    const NwsHtml::Link* linkAt(QPointF fieldPos) const;
    // What a tap at that scene position does: opens the link under it, if any.
    void tapAt(QPointF scenePos);

    Clip* textMc = nullptr;
    TextField* tlfText = nullptr;
    IOSScrollArea* scroller = nullptr;
    NwsHtml::Shown shown;

    static constexpr qreal X = 19, Y = 150, W = 562, H = 720;
};

}
