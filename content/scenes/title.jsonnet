{
  children: [
    { template: 'UI/title_obj', name: 'title_obj' },
    { name: 'MainSceneLoader', components: { MainSceneLoader: {} } },
  ],
}
