/*
 * Generates C++ source text from a screen's object tree. Editor_InitComponent empties both strings
 * and starts List at the root's children; List walks down and passes the buttons and texts it
 * finds to AddField, which appends a declaration and its matching binding line.
 */
#include "game/framework/UIComponentBase.h"

#include "engine/core/FindComponent.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

#include <fmt/format.h>

namespace mirel {

MIREL_COMPONENT(UIComponentBase);

const std::string& UIComponentBase::rootName() const { return gameObject()->name(); }

void UIComponentBase::Editor_InitComponent() {
    scriptContent.clear();
    loadScriptContent.clear();
    GameObject* root = gameObject();
    // Starting at the children keeps the root's own name out of the paths, which the generated
    // lines resolve from gameObject().
    for (int i = 0; i < root->childCount(); ++i) List(root->GetChild(i), root->GetChild(i)->name());
}

void UIComponentBase::Editor_LoadComponentData() { Log::Info("load  data...."); }

// Depth first, parents before their children, inactive nodes included.
void UIComponentBase::List(GameObject* node, const std::string& path) {
    if (node->GetComponent<Button>()) AddField("Button", "Btn_" + node->name(), path);
    if (node->GetComponent<Text>() && node->parent()) {
        // A text "Label" directly under the root becomes Txt_Label; under a node "Panel" it
        // becomes Txt_Panel_Label, with the path ending in "Panel/Label".
        const std::string prefix = node->parent() == gameObject() ? "Txt" : "Txt_" + node->parent()->name();
        AddField("Text", prefix + "_" + node->name(), path);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        GameObject* child = node->GetChild(i);
        List(child, path + "/" + child->name());
    }
}

void UIComponentBase::AddField(const char* type, const std::string& field, const std::string& path) {
    scriptContent += fmt::format("    {}* {} = nullptr;\n", type, field);
    loadScriptContent += fmt::format("    {} = FindComponent<{}>(gameObject(), \"{}\");\n", field, type, path);
}

}  // namespace mirel
