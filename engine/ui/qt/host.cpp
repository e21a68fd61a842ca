#include "engine/ui/qt/host.h"

#include <stdexcept>

namespace engine::ui {

Relay::Relay(QObject& sender, const char* signal, std::function<void()> answer)
    : QObject(&sender), _answer(std::move(answer)) {
    setObjectName(signal);
    const QByteArray signature = QByteArray::number(QSIGNAL_CODE) + signal + "()";
    if (!connect(&sender, signature.constData(), this, SLOT(Pass()))) {
        throw std::logic_error("'" + sender.objectName().toStdString() + "' has no signal '" + signal + "'.");
    }
}

void Relay::Pass() {
    // The answer may take itself back, and this relay with it.
    const std::function<void()> answer = _answer;
    Host::Of(*parent()).world.HandleInput(answer);
}

}  // namespace engine::ui
