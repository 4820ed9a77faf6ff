// `try` and `catch` for a library that a host may build without exceptions. The guarded block then
// simply runs, and what would have been caught ends the program, as anywhere else in that host.

#pragma once

#ifdef __cpp_exceptions
#define WAYWORD_TRY try
#define WAYWORD_CATCH(exception) catch (exception)
#else
#define WAYWORD_TRY if constexpr (true)
#define WAYWORD_CATCH(exception) else
#endif
