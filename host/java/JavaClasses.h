#pragma once

namespace host {

class Host;

/// Defines every class of the Java layer on the host.
void DefineJavaClasses(Host& host);

// One for each class, in the file of that class's name.
void DefineFileSaver(Host& host);

} // namespace host
