#pragma once

#include "core/async/OrvoTask.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Orvo {

// The start scene's behaviour: it opens the asset package, registers the game's types and calls GameEntry.
class LoadDll : public Behaviour {
public:
    void Configure(const JsonNode& settings) override;
    void Awake() override;
    void OnApplicationQuit() override;

private:
    static OrvoTask<> coLoadScene();
    static OrvoTask<> CreatePackageAsync(std::string name);
    static void LoadLocalPackage();
    static void LoadLocalAssembly();

    // The name of the loading screen's object.
    std::string uiCanvas;
};

}
