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

QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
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
