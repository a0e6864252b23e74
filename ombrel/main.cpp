// Entry routine of the word processor. Until the application object exists it only starts and quits.
int main()
{
    return 0;
}
