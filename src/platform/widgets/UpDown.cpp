/*
 * Builds the spinner from two auto-repeating arrow buttons stacked without margins. Their clicks
 * and the field's Up and Down keys all go to Click, which re-reads the field's number, steps it by
 * one through the clamping SetPosition, and emits Clicked.
 */
#include "platform/widgets/UpDown.h"

#include "platform/core/TextConversion.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace platform {

TUpDown::TUpDown(QLineEdit* associate, int min, int max, int position, QWidget* parent)
    : QWidget(parent), associate_(associate), min_(min), max_(max), position_(position)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    upButton_ = new QToolButton(this);
    upButton_->setArrowType(Qt::UpArrow);
    downButton_ = new QToolButton(this);
    downButton_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {upButton_, downButton_}) {
        b->setAutoRepeat(true);
        // The arrows never take focus, so focus stays in the field, where the event filter catches
        // the arrow keys.
        b->setFocusPolicy(Qt::NoFocus);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        layout->addWidget(b);
    }
    connect(upButton_, &QToolButton::clicked, this, [this] { Click(true); });
    connect(downButton_, &QToolButton::clicked, this, [this] { Click(false); });
    // Without an associate there is no filter, and steps change only the stored position.
    if (associate_) associate_->installEventFilter(this);
}

bool TUpDown::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == associate_ && event->type() == QEvent::KeyPress && isEnabled()) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Keypad arrows carry KeypadModifier and are accepted; arrows with Shift, Ctrl or Alt go
        // on to the field.
        if (key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier) {
            if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
                Click(key->key() == Qt::Key_Up);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TUpDown::SetPosition(int position)
{
    // A step past an end stays put: at Max 10, Click(true) asks for 11 and writes 10 back.
    position_ = std::clamp(position, min_, max_);
    if (associate_) associate_->setText(QString::number(position_));
}

void TUpDown::Click(bool up)
{
    // Like the system control, the step starts from the number the field shows
    // now, so a value typed into the field is honoured.
    if (associate_) {
        // Text that is not a number leaves position_ as it was.
        if (auto typed = TryStrToInt(associate_->text().toStdString())) position_ = std::clamp(*typed, min_, max_);
    }
    SetPosition(up ? position_ + 1 : position_ - 1);
    emit Clicked(up);
}

}  // namespace platform
