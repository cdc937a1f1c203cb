// Draws the program's pictures: the clock at three o'clock that the splash window shows and
// that serves as the application icon. Run it through tools/make-images.sh.
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>

#include <cstdio>

namespace {

QImage DrawClockPicture(int size)
{
    QImage image(size, size, QImage::Format_RGB32); // no alpha: every pixel opaque
    image.fill(QColor(255, 251, 240));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 512.0, size / 512.0);

    const QPointF centre(256, 256);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(224, 255, 255));
    painter.drawEllipse(centre, 244, 244);

    painter.setPen(QPen(QColor(0, 128, 0), 22, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, QPointF(256, 52));
    painter.setPen(QPen(QColor(255, 0, 0), 44, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(centre, QPointF(410, 256));

    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, 30, 30);
    return image;
}

bool Write(const QImage &image, const QString &path, const QByteArray &format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (writer.write(image))
        return true;
    std::fprintf(
        stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);

    // The icon holds one 128 x 128 image with 32-bit colour, fully opaque.
    const QImage icon = DrawClockPicture(128).convertToFormat(QImage::Format_ARGB32);
    // The splash picture is a baseline (not progressive) JPEG with three colour components.
    const QImage splash = DrawClockPicture(512).convertToFormat(QImage::Format_RGB888);

    // The desktop's icon theme takes PNG files.
    const bool ok = Write(icon, folder + "/tavimo.ico", "ico", -1)
        && Write(icon, folder + "/tavimo-128.png", "png", -1)
        && Write(splash, folder + "/splash.jpg", "jpeg", 92);
    return ok ? 0 : 1;
}
