// The purchase under way. An App Store payment needs the order's id and the store's product id, which
// arrive in either order; each arrival goes into one payment at most.
#pragma once

#include <string>
#include <utility>

namespace moonharbor {

class Purchase {
public:
    /// Empty when there is no purchase.
    const std::string& currentOrderId() const { return orderId_; }
    const std::string& currentProductId() const { return productId_; }
    const std::string& storeUrl() const { return storeUrl_; }

    void setOrder(std::string orderId) {
        orderId_ = std::move(orderId);
        orderWaits_ = !orderId_.empty();
    }

    void setStoreProduct(std::string productId, std::string storeUrl) {
        productId_ = std::move(productId);
        storeUrl_ = std::move(storeUrl);
        productWaits_ = !productId_.empty();
    }

    /// True once for each pair of ids.
    bool claimStorePayment() {
        if (!orderWaits_ || !productWaits_) return false;
        orderWaits_ = productWaits_ = false;
        return true;
    }

    void clear() { *this = {}; }

private:
    std::string orderId_;
    std::string productId_;
    std::string storeUrl_;
    bool orderWaits_ = false;
    bool productWaits_ = false;
};

}  // namespace moonharbor
