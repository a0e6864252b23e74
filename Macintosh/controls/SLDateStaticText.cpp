/*
 * Sets the text, during construction, from the modification time of the application's file, in
 * local time.
 */
#include "Macintosh/controls/SLDateStaticText.h"

#include "carbon-wrappers/OMCUtil.h"

#include <sys/stat.h>

#include <ctime>
#include <iomanip>
#include <sstream>

SLDateStaticText::SLDateStaticText(LStream& stream) : LStaticText(stream)
{
    // The program's file was written when it was built.
    struct stat status {};
    if (stat(OMCUtil::GetApplicationSpec().GetPath().c_str(), &status) != 0)
        return;
    std::tm local{};
    localtime_r(&status.st_mtime, &local);
    std::ostringstream date;
    // The day keeps its leading zero: the fifth is shown as 05.
    date << std::put_time(&local, "%A, %B %d, %Y");
    SetDescriptor(date.str());
}
