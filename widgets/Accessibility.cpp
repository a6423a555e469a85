/*
 * Registers a factory that gives top-level forms the window role, and passes the outcome of
 * actions to screen readers through the accessible description of the control that started them.
 */
#include "widgets/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "widgets/Form.h"

namespace widgets {
namespace {

QAccessibleInterface* FormInterface(const QString& /*className*/, QObject* object) {
  auto* form = qobject_cast<TForm*>(object);
  // Null declines the object, so Qt goes on to its other factories and an embedded form keeps its
  // usual role.
  if (form == nullptr || !form->isWindow()) return nullptr;
  return new QAccessibleWidget(form, QAccessible::Window);
}

}  // namespace

void InstallFormAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(&FormInterface);
    return true;
  }();
  (void)installed;
}

void Announce(QWidget* control, const QString& outcome) {
  if (control->accessibleDescription() != outcome) {
    control->setAccessibleDescription(outcome);  // sends the description change itself
    return;
  }
  QAccessibleEvent changed(control, QAccessible::DescriptionChanged);
  QAccessible::updateAccessibility(&changed);
}

void ClearAnnouncement(QWidget* control) {
  if (!control->accessibleDescription().isEmpty()) control->setAccessibleDescription({});
}

}  // namespace widgets
