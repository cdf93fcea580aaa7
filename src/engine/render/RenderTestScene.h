#pragma once

namespace vz {

// Registers "RenderTest": a still scene that shows every part of the renderer at once (lit and
// stress-coloured meshes under a tilted camera, shadows and ambient occlusion, sky gradient, world
// and screen lines, particles, a render-texture preview and text). Nothing in it moves, so a
// window and a headless run give the same picture.
void RegisterRenderTestScene();

}  // namespace vz
