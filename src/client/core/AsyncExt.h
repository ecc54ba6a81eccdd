#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace twofold {

// Runs steps that each finish in their own time strictly one after another.
class AsyncExt {
public:
    using Continuation = std::function<void()>;

    // Calls `block(item, next)` with the first item; each call of `next` moves on, and runs `cb` when nothing is left.
    template <class T, class Block>
    static void ForEachAsync(std::vector<T> list, Block block, Continuation cb) {
        std::make_shared<AsyncLoop<T, Block>>(std::move(list), std::move(block), std::move(cb))->Next();
    }

private:
    template <class T, class Block>
    class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T, Block>> {
    public:
        AsyncLoop(std::vector<T> list, Block block, Continuation cb)
            : list_(std::move(list)), block_(std::move(block)), cb_(std::move(cb)) {}

        void Next() {
            if (position_ < list_.size()) {
                block_(list_[position_++], Continuation([self = this->shared_from_this()] { self->Next(); }));
            } else if (cb_) {
                cb_();
            }
        }

    private:
        std::vector<T> list_;
        Block block_;
        Continuation cb_;
        std::size_t position_ = 0;
    };
};

}  // namespace twofold
