#pragma once

namespace engine::ads {

// What a network load asks for. The game only ever sends a plain request, so it carries nothing; it is
// kept so that callers store and resend the request they loaded with.
struct NetworkRequest {};

}  // namespace engine::ads
