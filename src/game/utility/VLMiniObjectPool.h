#pragma once

#include "engine/scene/Templates.h"
#include "game/utility/VLMiniObjectPoolItem.h"

#include <deque>

namespace velmora {

/// A pool as its updater sees it.
class IVLMiniObjectPool : public Handled {
public:
    virtual void Update(float deltaTime) = 0;
};

/// Steps the pools in its list every frame by the game manager's time, and outlives scenes.
class VLMiniObjectPoolUpdater : public Component {
public:
    static Handle<VLMiniObjectPoolUpdater> instance();

    void OnUpdate() override;

    std::vector<Handle<IVLMiniObjectPool>> pools;

private:
    static inline Handle<VLMiniObjectPoolUpdater> instance_;
};

/// Copies of one object for short-lived things such as floating icons. It makes more on demand and destroys none:
/// they go with the template's parent. The setters are for before Init.
template <std::derived_from<VLMiniObjectPoolItem> T> class VLMiniObjectPool : public IVLMiniObjectPool {
public:
    void SetInitCount(int count) { initCount_ = count; }
    void SetItem(ObjectHandle item) { originalItem_ = item; }
    void SetExpireTime(float seconds) { expireTime_ = seconds; }

    void Init() {
        if (!originalItem_)
            return Log::Error("Pool: originalItem is null!");
        if (!originalItem_->Parent())
            Log::Error("Pool: originalItem parent is null, will not be disposed when destroy!");
        poolTransform_ = SceneObject::Create("pool_" + originalItem_->name, originalItem_->Parent());
        for (int i = 0; i < initCount_; ++i)
            AddNewObject();
    }

    void AddNewObject() {
        const auto item = std::make_shared<T>();
        item->Init(Instantiate(originalItem_, poolTransform_));
        item->SetExpireTime(expireTime_);
        deactiveList_.push_back(item);
    }

    std::shared_ptr<T> GetItem() {
        if (deactiveList_.empty())
            AddNewObject();
        const std::shared_ptr<T> item = activeList_.emplace_back(deactiveList_.front());
        deactiveList_.pop_front();
        item->Enable();
        return item;
    }

    void Update(float deltaTime) override {
        std::vector<std::shared_ptr<T>> markedToReturn;
        for (const auto& item : std::vector(activeList_)) {
            item->Update(deltaTime);
            if (item->waitForReturn)
                markedToReturn.push_back(item);
        }
        for (const auto& item : markedToReturn) {
            deactiveList_.push_back(item);
            std::erase(activeList_, item);
            item->Disable();
            item->obj->SetParent(poolTransform_);
        }
    }

private:
    std::vector<std::shared_ptr<T>> activeList_;
    std::deque<std::shared_ptr<T>> deactiveList_;
    ObjectHandle poolTransform_;
    ObjectHandle originalItem_;
    int initCount_ = 5;
    float expireTime_ = 3;
};

} // namespace velmora
