#pragma once

#include "ui/common/ModalC.h"

#include <QDialog>
#include <functional>

// Answers the next windows of kind D the program shows modally: F is called
// with each once it is up (other windows pass untouched); null stops.
template <typename D> void OnModalShown(std::function<void(D *)> F)
{
    if (!F) {
        SetModalShownObserver(nullptr);
        return;
    }
    SetModalShownObserver([F = std::move(F)](QDialog *Dlg) {
        if (auto *W = dynamic_cast<D *>(Dlg))
            F(W);
    });
}
