#pragma once
#include <QRect>
#include <QString>
#include <QTextEdit>

class QGraphicsView;

// A multi-line text input of the system drawn over a view: a plain text editor widget laid on
// the view's viewport, so it takes the system's keyboard layouts and input methods. Its place
// is given in the viewport's pixels, its text size in pixels.
class TextInput : public QTextEdit {
    Q_OBJECT
public:
    enum class Align { Left, Right, Center };
    TextInput();
    // Lays it over the view (shown), or takes it off (hidden, without a parent).
    void attach(QGraphicsView* view);
    void remove();
    void setViewport(const QRect& pixels);
    void setPixelSize(int px);
    int pixelSize() const;
    // Every paragraph, those to come included.
    void setAlign(Align a);
    Align align() const { return al; }
    void setLang(const QString& lng);
    QString text() const { return toPlainText(); }
    void setText(const QString& t);

signals:
    // The view it lies on has changed its size: time to set the place anew.
    void hostResized();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void applyAlign();
    QWidget* host = nullptr;
    Align al = Align::Left;
};
