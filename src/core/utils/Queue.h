// A first-in, first-out queue that is safe to read and pop when empty.
// Nothing of the client uses it yet, only its test: it is for text or messages shown one at a time in the
// order they came, as a rich text fed a run at a time.
#pragma once

#include <deque>
#include <utility>

namespace moonharbor::Common {

template <class T>
class Queue {
public:
    void push(T element) { elements_.push_back(std::move(element)); }
    bool empty() const { return elements_.empty(); }

    /// Null when the queue is empty.
    T* front() { return empty() ? nullptr : &elements_.front(); }

    void pop() {
        if (!empty()) elements_.pop_front();
    }

private:
    std::deque<T> elements_;
};

template <class T>
Queue<T> newQueue() {
    return {};
}

}  // namespace moonharbor::Common
