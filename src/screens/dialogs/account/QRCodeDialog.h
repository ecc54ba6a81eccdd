#pragma once

#include <string>

#include "foundation/ui/UIBehaviour.h"

namespace twofold {

class Image;

// Shows an address as a QR code, for a television that has no browser.
class QRCodeDialog : public UIBehaviour {
public:
    static constexpr const char* ITEM_NAME = "UI/QRCodeDialog";

    static void Show(const std::string& url);

    void Bind(Binder& bind) override;
    void OnUIShowArgs(const std::string& url);

private:
    Ref<Image> imgQRCode;
};

}  // namespace twofold
