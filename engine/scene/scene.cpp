/*
 * Gives a new scene the screen's size if a director exists.
 */
#include "engine/scene/scene.h"

#include "engine/scene/director.h"

namespace engine {

Scene::Scene() {
    if (Director::exists()) Node::setContentSize(director().screenSize());
}

}  // namespace engine
