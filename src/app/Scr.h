#pragma once
#include <QGraphicsObject>
#include <QString>

// What every screen offers the app: its id, its back operation and the entry points that
// services and controls call through the current screen.
class Scr : public QGraphicsObject {
    Q_OBJECT
public:
    explicit Scr(QGraphicsItem* parent = nullptr) : QGraphicsObject(parent) {}
    QString name;

    virtual void hardBck() {}
    virtual void update(bool withBody = true) { Q_UNUSED(withBody); }
    virtual void updateNews() {}

    QRectF boundingRect() const override { return {}; }
    void paint(QPainter*, const QStyleOptionGraphicsItem*, QWidget*) override {}
};
