// The HTTP client under the game-record calls. It has no time-out and repeats nothing.
//
// A body that is no JSON object, an empty one included, is raised as a `JsonError` in the awaiting routine. A
// reply with status 401 wipes the stored session before it is handed on.
#pragma once

#include "engine/Task.h"
#include "shell/rest/WebResponse.h"
#include "wire/Http.h"

namespace marvolt {

class App;

namespace RestClient {

Task<QByteArray> Post(App& app, QUrl url, Form form);
Task<QByteArray> Post(App& app, QUrl url, QString token, Form form);
Task<QByteArray> Get(App& app, QUrl url, QString token);
Task<WebResponse> Get(App& app, QUrl url);

} // namespace RestClient
} // namespace marvolt
