/*
 * Fetches a picture's GPU texture through the engine's shared cache and gives it back there.
 * LoadTexture fills engineTexture, and IsDamaged and Unload empty it again. A failed load is
 * reported and leaves the pointer null, so code that draws has to test it.
 */
#include "display/sprites/VLSTexture2D.h"

#include "display/gl/VLSQuadTexture.h"
#include "engine/graphics/EngineTextureCache.h"
#include "foundation/ErrorReport.h"
#include "foundation/VLSString.h"
#include "foundation/VLSUtils.h"

#include <iostream>

namespace velisto {

VLSTexture2D* VLSTexture2D::LoadTexture(const std::string& path, const std::string& extension,
                                        bool isCompleteFileName) {
    EngineTextureCache& cache = EngineTextureCache::Shared();
    damaged = false;
    engineTexture = cache.Find(path);
    if (engineTexture) return this;

    // A complete file name gets one attempt. Otherwise the given extension is tried first and
    // "jpg" only when that load yields nothing, and the report below names the file tried last.
    std::string file = isCompleteFileName ? path : VLSUtils::AppendSuffix(path, extension);
    engineTexture = cache.Load(file);
    if (!engineTexture && !isCompleteFileName) {
        file = VLSUtils::AppendSuffix(path, "jpg");
        engineTexture = cache.Load(file);
    }
    fileName = VLSString::getLastPathComponent(file);

    if (engineTexture) {
        VLSQuadTexture::SetShaderProgram(*engineTexture);
    } else {
        ReportError("Texture_Loading_Error", file + " is corrupted");
    }
    return this;
}

bool VLSTexture2D::IsDamaged() {
    // The flag is set along with clearing the pointer, so later calls skip this block and still
    // return true until LoadTexture resets it.
    if (!damaged && engineTexture && engineTexture->IsDamaged()) {
        damaged = true;
        ReportError("Texture_Loading_Error", fileName + " is corrupted");
        EngineTextureCache::Shared().Remove(engineTexture);
        engineTexture = nullptr;
    }
    return damaged;
}

void VLSTexture2D::Unload() {
    // Two references are the engine's cache and this object; a third is someone who still draws with it.
    if (engineTexture && engineTexture->GetReferenceCount() < 3) EngineTextureCache::Shared().Remove(engineTexture);
    engineTexture = nullptr;
}

void VLSTexture2D::UnloadMaskTexture() const {
    if (!engineTexture) std::cerr << "\nTrying to release an unallocated texture!";
}

} // namespace velisto
