#include "accessible.h"

#include <QAccessibleWidget>
#include <QMouseEvent>

namespace {

// How screen readers see the switch: a button whose name is the caption it shows, unless it has
// a name of its own, and which a press action works as a click does.
class SwitchLabelAccessible : public QAccessibleWidget {
public:
    explicit SwitchLabelAccessible(SwitchLabel *label)
        : QAccessibleWidget(label, QAccessible::Button)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<const SwitchLabel *>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << pressAction();
    }

    void doAction(const QString &action) override
    {
        if (action == pressAction())
            emit static_cast<SwitchLabel *>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

constexpr char kOfferedAsWindow[] = "tavimoOfferedAsWindow";

// A window's own area; inside another window (a frame that scrolls it), only a part of that.
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget *window)
        : QAccessibleWidget(window)
    {
    }

    QAccessible::Role role() const override
    {
        return widget()->isWindow() ? QAccessible::Window : QAccessible::Client;
    }
};

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (object && object->isWidgetType() && object->property(kOfferedAsWindow).toBool())
        return new WindowAccessible(static_cast<QWidget *>(object));
    if (className == QLatin1String("SwitchLabel"))
        return new SwitchLabelAccessible(static_cast<SwitchLabel *>(object));
    if (className == QLatin1String("PictureArea"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Graphic);
    return nullptr;
}

// Screen readers ask for an object's interface only once it exists, so installing the factory
// with the first such object is early enough.
void InstallAccessibleFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    (void)installed;
}

} // namespace

void OfferAsWindow(QWidget &window)
{
    InstallAccessibleFactory();
    window.setProperty(kOfferedAsWindow, true);
}

PictureArea::PictureArea(const QString &name, const QRect &area, QWidget *parent)
    : QWidget(parent)
{
    InstallAccessibleFactory();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAccessibleName(name);
    setGeometry(area);
}

SwitchLabel::SwitchLabel(QWidget *parent)
    : QLabel(parent)
{
    InstallAccessibleFactory();
}

void SwitchLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}
