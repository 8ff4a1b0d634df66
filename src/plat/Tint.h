#pragma once
#include <QColor>
#include <QGraphicsEffect>

// A colour tint: blends the item and everything it holds towards a colour by an amount from
// 0 (its own look) to 1 (the colour alone), keeping its transparency.
class Tint : public QGraphicsEffect {
    Q_OBJECT
public:
    explicit Tint(QObject* parent = nullptr) : QGraphicsEffect(parent) {}
    void set(qreal amount, const QColor& colour);
    qreal amount() const { return amt; }
    QColor colour() const { return col; }

protected:
    void draw(QPainter* p) override;

private:
    qreal amt = 0;
    QColor col;
};
