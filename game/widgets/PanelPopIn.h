#pragma once

namespace mirel {

class GameObject;

// The pop-in of a panel's body when it is shown: from nothing to 1.1 over 0.2 s (out-sine),
// then settling to 1 over 0.1 s.
class PanelPopIn {
public:
    static void Play(GameObject* body);
};

}  // namespace mirel
