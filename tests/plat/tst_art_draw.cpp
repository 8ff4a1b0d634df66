#include "plat/Art.h"
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtTest>
#include <functional>

// The drawings as pictures kept per size: what the picture shows is what the SVG drawn directly
// at the same place and size shows, a second draw at the same size makes no new picture, a new
// size (the view scaled) makes its own, sharp one, and a turned painter draws the SVG directly.
class TstArtDraw : public QObject {
    Q_OBJECT

    using Setup = std::function<void(QPainter&)>;

    static QImage paint(const QString& name, const Setup& setup, bool direct, qreal dpr = 1)
    {
        QImage img(QSize(640, 640) * dpr, QImage::Format_ARGB32_Premultiplied);
        img.setDevicePixelRatio(dpr);
        img.fill(Qt::transparent);
        QPainter p(&img);
        p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        setup(p);
        if (direct) {
            QSvgRenderer* r = Art::get(name);
            r->render(&p, r->viewBoxF());
        } else {
            Art::draw(&p, name);
        }
        return img;
    }

    // The largest difference of any channel of any pixel, and the mean difference.
    static std::pair<int, double> diff(const QImage& a, const QImage& b)
    {
        int most = 0;
        double sum = 0;
        for (int y = 0; y < a.height(); ++y) {
            const auto* pa = reinterpret_cast<const uchar*>(a.constScanLine(y));
            const auto* pb = reinterpret_cast<const uchar*>(b.constScanLine(y));
            for (int x = 0; x < a.width() * 4; ++x) {
                const int d = std::abs(int(pa[x]) - int(pb[x]));
                most = std::max(most, d);
                sum += d;
            }
        }
        return {most, sum / (double(a.width()) * a.height() * 4)};
    }

    static bool inked(const QImage& img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 0)
                    return true;
        return false;
    }

private slots:
    void matchesTheSvg_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("dy");
        QTest::addColumn<qreal>("sx");
        QTest::addColumn<qreal>("sy");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<int>("most"); // the largest difference allowed on a channel
        // On whole and quarter pixels the picture and the SVG agree but for rounding.
        QTest::newRow("button, whole pixels") << "hme_mrk" << 20.0 << 30.0 << 1.0 << 1.0 << 1.0 << 3;
        QTest::newRow("panel, the view's scale") << "shw_pgeMnu" << 320.0 << 320.0 << 0.8 << 0.8 << 1.0 << 3;
        QTest::newRow("panel, stretched, quarter pixels") << "shw_pgeMnu" << 300.25 << 310.5 << 0.9 << 0.6 << 1.0 << 3;
        QTest::newRow("picture, pixel ratio 2") << "Artwork" << 10.0 << 10.0 << 0.5 << 0.5 << 2.0 << 3;
        // Between quarter pixels the picture stands up to a quarter pixel off: edges differ.
        QTest::newRow("button, between pixels") << "shw_pgeMnuBtn" << 101.37 << 57.9 << 1.3 << 1.1 << 1.0 << 96;
    }

    void matchesTheSvg()
    {
        QFETCH(QString, name);
        QFETCH(qreal, dx);
        QFETCH(qreal, dy);
        QFETCH(qreal, sx);
        QFETCH(qreal, sy);
        QFETCH(qreal, dpr);
        QFETCH(int, most);
        QVERIFY(Art::has(name));
        const Setup setup = [=](QPainter& p) {
            p.translate(dx, dy);
            p.scale(sx, sy);
        };
        const QImage direct = paint(name, setup, true, dpr);
        const QImage cached = paint(name, setup, false, dpr);
        QVERIFY(inked(direct));
        const auto [worst, mean] = diff(direct, cached);
        QVERIFY2(worst <= most, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
        QVERIFY2(mean < 0.5, qPrintable(QStringLiteral("mean difference %1").arg(mean)));
        // Drawn again from the picture made: the same pixels.
        QCOMPARE(paint(name, setup, false, dpr), cached);
    }

    void onePicturePerSize()
    {
        const QString name = QStringLiteral("hme_bBok");
        const Setup at1 = [](QPainter& p) { p.translate(40, 40); };
        const Setup at2 = [](QPainter& p) {
            p.translate(40, 40);
            p.scale(2, 2);
        };
        paint(name, at1, false);
        const int held = Art::held();
        paint(name, at1, false);
        QCOMPARE(Art::held(), held);
        // Moved by whole pixels: the same picture.
        paint(name, [](QPainter& p) { p.translate(140, 90); }, false);
        QCOMPARE(Art::held(), held);
        // Twice the size: a picture of its own, as sharp as the SVG drawn at that size.
        const QImage big = paint(name, at2, false);
        QCOMPARE(Art::held(), held + 1);
        QVERIFY(diff(paint(name, at2, true), big).first <= 3);
    }

    void turnedIsDirect()
    {
        const QString name = QStringLiteral("shw_pgeMnuBtn");
        const Setup turned = [](QPainter& p) {
            p.translate(300, 300);
            p.rotate(30);
        };
        const int held = Art::held();
        const QImage drawn = paint(name, turned, false);
        QCOMPARE(Art::held(), held);
        QCOMPARE(drawn, paint(name, turned, true));
    }
};

QTEST_MAIN(TstArtDraw)
#include "tst_art_draw.moc"
