#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <string>

namespace mirel {

enum class ComponentKind { Button = 0, Text = 1, Image = 2, RectTransform = 3 };

// A development aid run by hand on a screen's root: lists its buttons and texts as field
// declarations and binding lines to paste into the screen's class.
class UIComponentBase : public Component {
public:
    std::string scriptContent;
    std::string loadScriptContent;

    const std::string& rootName() const;
    void Editor_InitComponent();
    void Editor_LoadComponentData();

    // The T of node, or null with the node named in the error log.
    template <typename T>
    static T* GetComponentChecked(GameObject* node) {
        if (T* c = node->GetComponent<T>()) return c;
        Log::Error(node->name() + "   获取组件错误!");
        return nullptr;
    }

    const char* TypeName() const override { return "UIComponentBase"; }

private:
    void List(GameObject* node, const std::string& path);
    void AddField(const char* type, const std::string& field, const std::string& path);
};

}  // namespace mirel
