#include "tooltask.h"

#include "inkwell.h"

TaskResult ToolTask::run(JobContext &job)
{
    TaskResult result;
    result.taskId = request.taskId;
    result.success = Inkwell::run(request, job);
    return result;
}
