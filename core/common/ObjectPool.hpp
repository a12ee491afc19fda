#pragma once
// A locked pool of reusable objects, safe to call from any thread. When every
// object is out, the one given out longest ago is handed out again.

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace Tallowick::Wrenfall {

template <typename T>
class ObjectPool {
public:
    ObjectPool() = default;

    void AddObjectToPool(T object) {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _poolObjects.push_back(std::move(object));
    }

    // Throws std::out_of_range, lists unchanged, when the pool holds nothing at all.
    T GetObjectFromPool() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (_poolObjects.empty()) {
            ReturnFirstObjectInUseToPool();
        }
        T object = _poolObjects.front();
        _poolObjectsInUse.push_back(object);
        _poolObjects.erase(_poolObjects.begin());
        return object;
    }

    void ReturnObjectToPool(T object) {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        auto found = std::find(_poolObjectsInUse.begin(), _poolObjectsInUse.end(), object);
        if (found != _poolObjectsInUse.end()) {
            _poolObjectsInUse.erase(found);
        }
        _poolObjects.push_back(std::move(object));
    }

    // Throws std::out_of_range, lists unchanged, when nothing is in use.
    void ReturnFirstObjectInUseToPool() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        if (_poolObjectsInUse.empty()) {
            throw std::out_of_range("ObjectPool: no object in use to return");
        }
        _poolObjects.push_back(_poolObjectsInUse.front());
        _poolObjectsInUse.erase(_poolObjectsInUse.begin());
    }

    void ClearObjectPool() {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        _poolObjects.clear();
        _poolObjectsInUse.clear();
    }

    // Snapshots for callers and tests that inspect the pool.
    std::vector<T> FreeObjects() const {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        return _poolObjects;
    }

    std::vector<T> ObjectsInUse() const {
        std::lock_guard<std::recursive_mutex> hold(_lock);
        return _poolObjectsInUse;
    }

private:
    mutable std::recursive_mutex _lock;
    std::vector<T> _poolObjects;
    std::vector<T> _poolObjectsInUse;
};

} // namespace Tallowick::Wrenfall
